/*
 * Reads a product's prices and calculation record into a snapshot, compares two snapshots and
 * words the difference for the buyer. A save holds the snapshot taken at load against a fresh one
 * and, when they differ, passes both to the text functions, the newer first. Each text builds on
 * the one before it: authorship, notice, question.
 */
#include "saving/PrecosAlheios.h"

#include "db/Conexao.h"

namespace tarifex {

bool EstadoPrecos::mesmoCalculo(const EstadoPrecos& o) const {
    return calculo == o.calculo && usuario == o.usuario && data == o.data && hora == o.hora;
}

bool EstadoPrecos::operator==(const EstadoPrecos& o) const {
    if (codigo != o.codigo || produto != o.produto || !mesmoCalculo(o)) return false;
    // Exact comparison of doubles is enough here: both sides come from the same columns with no
    // arithmetic in between.
    for (int i = 0; i < 6; ++i)
        if (precos[i] != o.precos[i]) return false;
    return true;
}

EstadoPrecos lerEstadoPrecos(Consulta& q, long long codigo) {
    // The left join keeps the row of a product without a calculation record, with Calculado null;
    // an inner join would make that product look missing.
    q.LerConsulta(QStringLiteral("Select p.Alvora1, p.Alvora2, p.Alvora3, p.Alvora4, p.Alvora5, p.Alvora6, "
                                 "c.Codigo as Calculado, c.Usuario, c.Data, c.Hora From Produtos p "
                                 "Left Join Calculo c On c.Codigo = p.Codigo Where p.Codigo = :Codigo"),
                  {{QStringLiteral("Codigo"), codigo}});
    EstadoPrecos e;
    e.codigo = codigo;
    if (q.vazia()) return e;
    e.produto = true;
    static const char* const colunas[] = {"Alvora1", "Alvora2", "Alvora3", "Alvora4", "Alvora5", "Alvora6"};
    for (int i = 0; i < 6; ++i)
        e.precos[i] = q.real(colunas[i]);
    e.calculo = !q.nulo("Calculado");
    if (e.calculo) {
        e.usuario = q.texto("Usuario");
        if (!q.nulo("Data")) e.data = q.data("Data");
        e.hora = q.valor("Hora").toTime();
    }
    q.fechar();
    return e;
}

QString autoriaAlteracao(const EstadoPrecos& agora, const EstadoPrecos& antes) {
    // A record deleted since the load leaves no user to name either, so it gets the same wording.
    if (!agora.calculo || agora.mesmoCalculo(antes)) return QStringLiteral("por outro usuário");
    QString quando = agora.data.toString(QStringLiteral("dd/MM/yyyy"));
    if (agora.hora.isValid()) quando += QLatin1Char(' ') + agora.hora.toString(QStringLiteral("hh:mm:ss"));
    return QStringLiteral("por ") + agora.usuario.trimmed() + QStringLiteral(" em ") + quando;
}

QString avisoAlteracao(const EstadoPrecos& agora, const EstadoPrecos& antes) {
    return QStringLiteral("Os preços deste produto foram alterados ") + autoriaAlteracao(agora, antes) +
           QStringLiteral(" depois que você o carregou.");
}

QString perguntaAlteracao(const EstadoPrecos& agora, const EstadoPrecos& antes) {
    return avisoAlteracao(agora, antes) + QStringLiteral(" Gravar assim mesmo?");
}

} // namespace tarifex
