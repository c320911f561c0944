#pragma once
// What an operation ran, recorded through the connection's listener, and the same statements
// replayed on warm attachments kept open, one connection per database: the part of an
// operation's time that the database's own work accounts for.
#include "db/Conexao.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace tarifex::bench {

struct Comando {
    QString banco;
    QString sql;
    Parametros parametros;
    bool leitura = true;
};
using Comandos = std::vector<Comando>;

// Records every statement of every connection of the process while it lives.
class Gravador {
  public:
    Gravador() {
        Conexao::aoExecutarEmTodas() = [this](const QString& banco, const QString& sql, const Parametros& p,
                                              bool leitura) {
            comandos.push_back({banco, sql, p, leitura});
        };
    }
    ~Gravador() { Conexao::aoExecutarEmTodas() = nullptr; }
    Gravador(const Gravador&) = delete;
    Gravador& operator=(const Gravador&) = delete;
    Comandos comandos;
};

// Replays recorded statements; the first use of a database opens its attachment (warm it with
// one untimed replay).
class Reprodutor {
  public:
    explicit Reprodutor(QString senha) : senha_(std::move(senha)) {}
    void reproduzir(const Comandos& comandos, bool soEscritas = false) {
        for (const Comando& c : comandos) {
            if (soEscritas && c.leitura) continue;
            Par& p = par(c.banco);
            if (c.leitura)
                p.consulta->LerConsulta(c.sql, c.parametros);
            else
                p.consulta->ExecutarComando(c.sql, c.parametros);
        }
    }
    void fechar() { pares_.clear(); }

  private:
    struct Par {
        std::unique_ptr<Conexao> conexao;
        std::unique_ptr<Consulta> consulta;
    };
    Par& par(const QString& banco) {
        auto it = pares_.find(banco);
        if (it != pares_.end()) return it->second;
        Par p;
        p.conexao = std::make_unique<Conexao>();
        p.conexao->definirCredenciais(QStringLiteral("SYSDBA"), senha_);
        p.conexao->TrocarBanco(banco);
        p.consulta = std::make_unique<Consulta>(*p.conexao, QStringLiteral("Qry_Reproducao"));
        return pares_.emplace(banco, std::move(p)).first->second;
    }
    QString senha_;
    std::map<QString, Par> pares_;
};

using Relogio = std::chrono::steady_clock;

inline double milissegundos(Relogio::time_point inicio) {
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

inline double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Median milliseconds of `vezes` runs of f.
template <typename F> double medianaDe(int vezes, F f) {
    std::vector<double> tempos;
    for (int i = 0; i < vezes; ++i) {
        const auto inicio = Relogio::now();
        f(i);
        tempos.push_back(milissegundos(inicio));
    }
    return mediana(tempos);
}

} // namespace tarifex::bench
