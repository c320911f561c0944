#pragma once
// Scope guards of the panels: the main connection goes back to the noted database, and the
// hourglass cursor goes away, also when a read fails.
#include "common/Interacao.h"
#include "db/Conexao.h"

namespace tarifex {

class RetornoBanco {
  public:
    RetornoBanco(Conexao& conexao, QString nome) : conexao_(conexao), nome_(std::move(nome)) {}
    RetornoBanco(const RetornoBanco&) = delete;
    RetornoBanco& operator=(const RetornoBanco&) = delete;
    // Back to the noted database; its own failure propagates.
    void voltar() {
        ativo_ = false;
        conexao_.TrocarBanco(nome_);
    }
    // The way back was not needed.
    void dispensar() { ativo_ = false; }
    // Unwinding: back before the failure propagates; a failure of the way back itself cannot
    // replace the one in flight.
    ~RetornoBanco() {
        if (!ativo_) return;
        try {
            conexao_.TrocarBanco(nome_);
        } catch (...) {
        }
    }

  private:
    Conexao& conexao_;
    QString nome_;
    bool ativo_ = true;
};

class CursorEspera {
  public:
    explicit CursorEspera(Interacao& i) : i_(i) { i_.cursorEspera(true); }
    ~CursorEspera() { i_.cursorEspera(false); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

  private:
    Interacao& i_;
};

} // namespace tarifex
