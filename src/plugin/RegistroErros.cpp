#include "plugin/RegistroErros.h"

#include "common/Caminhos.h"

#include <QFile>
#include <QLocale>

namespace tarifex {

namespace {

const char* const kFimLinha = "\r\n";

// The characters Windows-1252 puts in 0x80..0x9F (0 where the code page has none).
const char16_t kFaixa80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char byteWindows1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] != 0 && kFaixa80[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

// The long time format without the time zone, which the log does not carry.
QString formatoHoraLonga(const QLocale& local) {
    QString formato = local.timeFormat(QLocale::LongFormat);
    formato.remove(QLatin1Char('t'));
    return formato.trimmed();
}

QByteArray linha(const char* rotulo, const QString& valor) {
    return paraWindows1252(QString::fromUtf8(rotulo) + valor) + kFimLinha;
}

} // namespace

QByteArray paraWindows1252(const QString& texto) {
    QByteArray r;
    r.reserve(texto.size());
    for (QChar c : texto)
        r.append(byteWindows1252(c.unicode()));
    return r;
}

QString dataHoraRegional(const QDateTime& momento) {
    const QLocale local;
    return local.toString(momento.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           local.toString(momento.time(), formatoHoraLonga(local));
}

void RegistrarErro(const QString& mensagem, const QString& classe, const QString& foco, const QString& modulo,
                   const QDateTime& momento) {
    try {
        QFile arquivo(pastaHost() + QStringLiteral("QORError.log"));
        const bool existia = arquivo.exists();
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append)) return;
        QByteArray bloco;
        if (existia)
            bloco += QByteArray(kFimLinha) + QByteArray(62, '-') + kFimLinha + kFimLinha;
        else
            bloco += QByteArray(62, '=') + kFimLinha + kFimLinha;
        bloco += linha("DATA/HORA............: ", dataHoraRegional(momento));
        bloco += linha("Tipo de Erro.........: ", classe);
        bloco += linha("Descrição............: ", mensagem);
        bloco += linha("Objeto com foco......: ", foco);
        bloco += linha("Módulo...............: ", modulo);
        bloco += kFimLinha;
        arquivo.write(bloco);
        arquivo.close();
    } catch (...) {
        // The log never reports its own failures.
    }
}

} // namespace tarifex
