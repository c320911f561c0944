#include "CargaEmLote.h"

#include "common/Erro.h"
#include "db/Destino.h"

#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtDebug>

namespace tarifex::demo {

namespace {

QString mensagemDe(const Erro& e, const QString& sql) {
    return QStringLiteral("%1\n%2").arg(e.mensagem(), sql.simplified());
}

// The layer binds by name: each "?" outside quotes becomes ":p1", ":p2", ... in order.
QString comNomes(const QString& sql) {
    QString r;
    r.reserve(sql.size() + 16);
    QChar aspas;
    int n = 0;
    for (QChar c : sql) {
        if (!aspas.isNull()) {
            if (c == aspas) aspas = QChar();
        } else if (c == u'\'' || c == u'"') {
            aspas = c;
        } else if (c == u'?') {
            r += QStringLiteral(":p%1").arg(++n);
            continue;
        }
        r += c;
    }
    return r;
}

Parametros parametrosDe(const QVariantList& linha) {
    Parametros p;
    p.reserve(size_t(linha.size()));
    for (qsizetype i = 0; i < linha.size(); ++i)
        p.emplace_back(QStringLiteral("p%1").arg(i + 1), linha[i]);
    return p;
}

// Forced writes of a file no one is attached to, through the engine's own tool; false when the tool
// could not do it (its output in `saida`).
bool escritasForcadas(const QString& caminho, bool ligadas, QString& saida) {
    QString gfix = QStandardPaths::findExecutable(QStringLiteral("gfix"));
    if (gfix.isEmpty()) gfix = QStringLiteral("gfix");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(gfix, {QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-write"),
                   ligadas ? QStringLiteral("sync") : QStringLiteral("async"), caminho});
    const bool feito = p.waitForStarted(30000) && p.waitForFinished(60000) &&
                       p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    saida = feito ? QString() : QString::fromLocal8Bit(p.readAll()).trimmed() + p.errorString();
    return feito;
}

} // namespace

QVariant nulo() {
    return QVariant();
}

CargaEmLote::CargaEmLote(const QString& caminho)
    : caminho_(caminho), conexao_(std::make_unique<Conexao>()),
      consulta_(std::make_unique<Consulta>(*conexao_, QStringLiteral("CargaEmLote"))) {
    // The engine opens the file exclusively: the tool changes it before the attachment.
    conferirDestino(caminho);
    QString saida;
    if (!escritasForcadas(caminho_, false, saida))
        qWarning().noquote() << "forced writes of" << caminho_ << "stay on:" << saida;
    conexao_->definirCredenciais(QStringLiteral("SYSDBA"), QString());
    conexao_->definirBanco(caminho);
    try {
        conexao_->conectar();
    } catch (const Erro& e) {
        throw Erro(QStringLiteral("%1: %2").arg(caminho, e.mensagem()));
    }
}

CargaEmLote::~CargaEmLote() {
    consulta_.reset();
    conexao_.reset();
    // The engine may hold the file for a moment after the last detach (its own threads end the
    // database asynchronously): the tool tries again for a few seconds.
    QString saida;
    for (int tentativa = 0; tentativa < 50; ++tentativa) {
        if (escritasForcadas(caminho_, true, saida)) return;
        QThread::msleep(100);
    }
    qWarning().noquote() << "forced writes of" << caminho_ << "stay off:" << saida;
}

void CargaEmLote::inserir(const QString& sql, const Linhas& linhas) {
    if (linhas.empty()) return;
    const QString comando = comNomes(sql);
    try {
        for (const QVariantList& linha : linhas)
            consulta_->ExecutarComando(comando, parametrosDe(linha));
    } catch (const Erro& e) {
        throw Erro(mensagemDe(e, sql));
    }
}

void CargaEmLote::executar(const QString& sql) {
    // One empty row makes inserir run the statement once; an empty list would run nothing.
    inserir(sql, Linhas{QVariantList{}});
}

QVariant CargaEmLote::valor(const QString& sql) {
    try {
        consulta_->LerConsulta(sql);
        const QStringList colunas = consulta_->colunas();
        QVariant v = consulta_->vazia() || colunas.isEmpty() ? QVariant() : consulta_->valor(colunas.first());
        consulta_->fechar();
        return v;
    } catch (const Erro& e) {
        throw Erro(mensagemDe(e, sql));
    }
}

} // namespace tarifex::demo
