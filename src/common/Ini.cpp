#include "common/Ini.h"

#include <QFile>
#include <QStringConverter>
#include <QTextStream>

namespace tarifex {

namespace {

bool ehSecao(const QString& linha, QString* nome) {
    QString t = linha.trimmed();
    if (t.size() < 2 || !t.startsWith('[') || !t.endsWith(']')) return false;
    if (nome) *nome = t.mid(1, t.size() - 2).trimmed();
    return true;
}

bool ehChave(const QString& linha, const QString& chave, QString* valor) {
    int igual = linha.indexOf('=');
    if (igual < 0) return false;
    if (linha.left(igual).trimmed().compare(chave, Qt::CaseInsensitive) != 0) return false;
    if (valor) {
        QString v = linha.mid(igual + 1).trimmed();
        // Windows drops one pair of quotes around a value.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.mid(1, v.size() - 2);
        *valor = v;
    }
    return true;
}

} // namespace

ArquivoIni::ArquivoIni(QString caminho) : caminho_(std::move(caminho)) {
    carregar();
}

bool ArquivoIni::existe() const {
    return QFile::exists(caminho_);
}

void ArquivoIni::carregar() {
    linhas_.clear();
    QFile f(caminho_);
    if (!f.open(QIODevice::ReadOnly)) return;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Latin1); // the files are Windows-1252
    while (!in.atEnd())
        linhas_ << in.readLine();
}

QString ArquivoIni::ler(const QString& secao, const QString& chave, const QString& padrao) const {
    bool dentro = false;
    for (const QString& linha : linhas_) {
        QString nome;
        if (ehSecao(linha, &nome)) {
            dentro = nome.compare(secao, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString valor;
        if (dentro && ehChave(linha, chave, &valor)) return valor;
    }
    return padrao;
}

int ArquivoIni::lerInteiro(const QString& secao, const QString& chave, int padrao) const {
    bool ok = false;
    int v = ler(secao, chave, QString()).toInt(&ok);
    return ok ? v : padrao;
}

bool ArquivoIni::gravar(const QString& secao, const QString& chave, const QString& valor) {
    int inicioSecao = -1, fimSecao = -1;
    for (int i = 0; i < linhas_.size(); ++i) {
        QString nome;
        if (ehSecao(linhas_[i], &nome)) {
            if (inicioSecao >= 0 && fimSecao < 0) fimSecao = i;
            if (inicioSecao < 0 && nome.compare(secao, Qt::CaseInsensitive) == 0) inicioSecao = i;
        }
    }
    const QString nova = chave + '=' + valor;
    if (inicioSecao < 0) {
        if (!linhas_.isEmpty() && !linhas_.last().trimmed().isEmpty()) linhas_ << QString();
        linhas_ << '[' + secao + ']' << nova;
    } else {
        if (fimSecao < 0) fimSecao = linhas_.size();
        bool trocada = false;
        for (int i = inicioSecao + 1; i < fimSecao; ++i) {
            if (ehChave(linhas_[i], chave, nullptr)) {
                linhas_[i] = nova;
                trocada = true;
                break;
            }
        }
        if (!trocada) {
            int pos = fimSecao;
            while (pos > inicioSecao + 1 && linhas_[pos - 1].trimmed().isEmpty())
                --pos;
            linhas_.insert(pos, nova);
        }
    }
    QFile f(caminho_);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Latin1);
    for (const QString& l : linhas_)
        out << l << "\r\n";
    return true;
}

} // namespace tarifex
