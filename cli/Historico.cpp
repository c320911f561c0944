/*
 * Reads the monthly history of a product code at one store and prints it as indented JSON.
 * executarHistorico checks the command line first (status 2), then the user, the ini file and the
 * store registry (status 1), and only then sets up the Conexao and hands it to
 * LerHistoricoFamilia. historicoEmJson turns the result into the printed object. When the store's
 * series carries a failure, the JSON is still printed, with the reason inside it, before the exit
 * status reports it.
 */
#include "Historico.h"

#include "common/Caminhos.h"
#include "common/Textos.h"
#include "db/Conexao.h"
#include "db/RegistroLojas.h"
#include "product/HistoricoFamilia.h"
#include "product/RotulosMeses.h"
#include "workbench/Workbench.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>

namespace tarifex::cli {

namespace {

// Carriage returns become line feeds, since a bare one sends a terminal back to the start of the
// line and lets later text overwrite the message.
int falhar(const QString& texto, int status = 1) {
    QString t = texto;
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fprintf(stderr, "tarifex historico: %s\n", qPrintable(encurtar(t, 2000)));
    return status;
}

} // namespace

QJsonObject historicoEmJson(const HistoricoFamilia& h) {
    QJsonArray meses, rotulos, lojas;
    for (const QDate& m : h.meses) {
        meses.append(m.toString(QStringLiteral("yyyy-MM")));
        rotulos.append(rotuloDoMes(m));
    }
    for (const SerieLoja& s : h.lojas) {
        QJsonArray unidades, precos;
        for (long long u : s.unidades)
            unidades.append(static_cast<qint64>(u));
        // A missing price stays in the list as null rather than being skipped, so the prices after
        // it keep their positions.
        for (const std::optional<double>& p : s.precoAVista)
            precos.append(p ? QJsonValue(*p) : QJsonValue(QJsonValue::Null));
        QJsonObject o{{"loja", s.loja}, {"unidades", unidades}, {"preco_avista", precos}};
        if (!s.falha.isEmpty()) o.insert("erro", s.falha);
        lojas.append(o);
    }
    return QJsonObject{
        {"codigo", static_cast<qint64>(h.codigo)}, {"meses", meses}, {"rotulos", rotulos}, {"lojas", lojas}};
}

int executarHistorico(const QStringList& args) {
    QString loja, codigo, usuario, meses = QStringLiteral("24");
    // An option takes the next argument as its value, whatever that looks like; when an option is
    // given twice, the last value wins.
    for (int i = 0; i < args.size(); ++i) {
        const QString& x = args[i];
        QString* destino = x == "--loja"      ? &loja
                           : x == "--codigo"  ? &codigo
                           : x == "--meses"   ? &meses
                           : x == "--usuario" ? &usuario
                                              : nullptr;
        if (!destino)
            return falhar(
                QStringLiteral("unknown option %1 (see `tarifex --help` for the usage)").arg(encurtar(x)), 2);
        if (i + 1 >= args.size()) return falhar(QStringLiteral("%1 needs a value").arg(x), 2);
        *destino = args[++i];
    }
    if (loja.isEmpty() || codigo.isEmpty())
        return falhar(QStringLiteral("--loja and --codigo are required"), 2);
    if (!listaLojas().contains(loja))
        return falhar(QStringLiteral("--loja: unknown store %1 (stores: %2)")
                          .arg(encurtar(loja), listaLojas().join(", ")),
                      2);
    // The pattern wants digits with at least one that is not zero, because toLongLong alone would
    // also take a sign or 0: "007" is code 7, while "000" and "+5" are refused. The upper bound is
    // the largest signed 32-bit integer, so 2147483647 passes and 2147483648 does not.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]*[1-9][0-9]*$"));
    bool cabe = false;
    const long long n = codigo.toLongLong(&cabe);
    if (!digitos.match(codigo).hasMatch() || !cabe || n > 2147483647)
        return falhar(QStringLiteral("--codigo: %1 is not a product code").arg(encurtar(codigo)), 2);
    bool mesesOk = false;
    const int quantosMeses = meses.toInt(&mesesOk);
    if (!mesesOk || quantosMeses < 1 || quantosMeses > 240)
        return falhar(
            QStringLiteral("--meses: %1 is not a number of months from 1 to 240").arg(encurtar(meses)), 2);

    if (usuario.isEmpty()) usuario = qEnvironmentVariable("TARIFEX_USUARIO");
    if (usuario.isEmpty()) return falhar(QStringLiteral("no user: give --usuario or set TARIFEX_USUARIO"));
    const QString ini = pastaHost() + "dbconfig.ini";
    if (!QFileInfo::exists(ini))
        return falhar(QStringLiteral("%1 not found (set TARIFEX_HOST_DIR)").arg(encurtar(ini)));
    Registro registro;
    try {
        LerRegistroLojas(ini, registro);
    } catch (const std::exception& e) {
        return falhar(QString::fromUtf8(e.what()));
    }
    Conexao conexao;
    // The password comes from the environment only, as no option carries it; an unset variable
    // gives an empty password and no message at this point.
    conexao.definirCredenciais(usuario, qEnvironmentVariable("TARIFEX_SENHA"));
    const HistoricoFamilia h =
        LerHistoricoFamilia(conexao, registro, {loja}, n, quantosMeses, QDate::currentDate());
    conexao.fecharAnexos();
    const QByteArray json = QJsonDocument(historicoEmJson(h)).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    std::fflush(stdout);
    // front() relies on there being a series for the one store asked for. The test comes after the
    // output is flushed, so a caller gets the object with its "erro" as well as status 1.
    if (!h.lojas.front().falha.isEmpty())
        return falhar(QStringLiteral("cannot read store %1: %2").arg(loja, h.lojas.front().falha));
    return 0;
}

} // namespace tarifex::cli
