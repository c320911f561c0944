#include "db/Conexao.h"

// Placeholder until the database layer lands.
namespace tarifex {

struct Conexao::Impl {};
struct Consulta::Linhas {};

Conexao::Conexao() : impl_(std::make_unique<Impl>()) {}
Conexao::~Conexao() = default;
void Conexao::definirCredenciais(const QString&, const QString&) {}
void Conexao::definirBanco(const QString& nome) { banco_ = nome; }
void Conexao::conectar() {}
void Conexao::desconectar() {}
bool Conexao::conectado() const { return false; }
void Conexao::TrocarBanco(const QString& nome) { desconectar(); definirBanco(nome); conectar(); }

Consulta::Consulta(Conexao& c, QString nome) : conexao_(c), nome_(std::move(nome)) {}
Consulta::~Consulta() = default;
void Consulta::LerConsulta(const QString&, const Parametros&) {}
void Consulta::ExecutarComando(const QString&, const Parametros&) {}
void Consulta::fechar() {}
bool Consulta::vazia() const { return true; }
bool Consulta::fim() const { return true; }
void Consulta::proxima() {}
int Consulta::quantidade() const { return 0; }
bool Consulta::nulo(const QString&) const { return true; }
long long Consulta::inteiro(const QString&) const { return 0; }
double Consulta::real(const QString&) const { return 0; }
QString Consulta::texto(const QString&) const { return {}; }
QDateTime Consulta::dataHora(const QString&) const { return {}; }
QDate Consulta::data(const QString&) const { return {}; }
QVariant Consulta::valor(const QString&) const { return {}; }

QString citarSql(const QString& texto) {
    QString t = texto;
    t.replace("'", "''");
    return "'" + t + "'";
}

} // namespace tarifex
