#pragma once
// The column map dialog (TFormConfig) as a model without widgets: its fields, the rule lists
// and their changes, the "Limpar" buttons, the Enter chain, the digit filter and the save.
#include "batch/ConjuntoControles.h"
#include "batch/MapaColunas.h"

namespace tarifex {

class FormConfig {
  public:
    FormConfig();
    ConjuntoControles controles;
    Controle& ctl(const QString& nome) { return controles.ctl(nome); }
    const Controle& ctl(const QString& nome) const { return controles.ctl(nome); }

    // The six grid columns in the dialog's order and their name suffixes and captions.
    static const QStringList& sufixosColunas();  // "Nr", "70", "50", "60", "80", "90"
    static const QStringList& legendasColunas(); // "Normal", "70.000", "50.000", ...
    static TabelaLote tabelaDoSufixo(const QString& sufixo);
    static QString sufixoDaTabela(TabelaLote t);
    // Items of the rule lists, in value order.
    static const QStringList& itensRegra();

    // Fills the fields from the map (the state of the file when the dialog opens).
    void preencher(const MapaColunas& mapa);

    // Rule changes.
    void eRegraNrChange();
    void eRegraChange(const QString& sufixo); // eRegra50Change and its twins
    // "Limpar" of a column.
    void btLimparClick(const QString& sufixo);

    // The field Enter moves to from `nome`, or empty when the field has no Enter handling.
    // Never a disabled field.
    QString proximoComEnter(const QString& nome) const;
    // Whether a typed character is kept in a field: the header row and sheet number take only
    // digits and the full stop (Backspace, Enter and Esc are keys, not characters).
    static bool aceitaCaractere(const QString& nome, QChar c);
    // A column reference as the fields keep it: upper case, at most 4 characters.
    static QString referencia(const QString& texto);

    // "Ok": writes every entry of the file from the fields, in the file's order. A header row or
    // sheet number that is not a whole number throws ErroConversao and leaves the entries from
    // that key on unwritten.
    void btOkClick(const QString& caminho);
    void btOkClick();
    // The map "Ok" would write and the next read of the file would give (TemPrecos included),
    // taken from the fields without writing anything. Throws ErroConversao as btOkClick does.
    MapaColunas mapaDosCampos() const;

  private:
    QString proximoNaCadeia(const QString& nome) const;
    void aplicarRegra(const QString& sufixo, int regra);
};

} // namespace tarifex
