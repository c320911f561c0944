#include "plugin/RegistroErros.h"

#include "common/Caminhos.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// Writes all of `dados` at the end of `fd`; false on any failure (disk full, file size limit).
bool escreverTudo(int fd, const QByteArray& dados) {
    qsizetype feito = 0;
    while (feito < dados.size()) {
        const ssize_t n = ::write(fd, dados.constData() + feito, static_cast<size_t>(dados.size() - feito));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        feito += n;
    }
    return true;
}

} // namespace

void RegistrarErro(const QString& mensagem, const QString& classe, const QString& foco, const QString& modulo,
                   const QDateTime& momento) {
    try {
        const QByteArray caminho = QFile::encodeName(pastaHost() + QStringLiteral("QORError.log"));
        // Without blocking: a pipe or a device in the log's place is refused at once (a pipe
        // without a reader fails to open, one with a reader is no regular file).
        bool criado = true;
        int fd = ::open(caminho.constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC,
                        0666);
        if (fd < 0 && errno == EEXIST) {
            criado = false;
            fd = ::open(caminho.constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
        }
        if (fd < 0) return;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return;
        }
        QByteArray bloco;
        // An empty file (one whose first block never got written) still gets the header.
        if (st.st_size > 0)
            bloco += QByteArray(kFimLinha) + QByteArray(62, '-') + kFimLinha + kFimLinha;
        else
            bloco += QByteArray(62, '=') + kFimLinha + kFimLinha;
        bloco += linha("DATA/HORA............: ", dataHoraRegional(momento));
        bloco += linha("Tipo de Erro.........: ", classe);
        bloco += linha("Descrição............: ", mensagem);
        bloco += linha("Objeto com foco......: ", foco);
        bloco += linha("Módulo...............: ", modulo);
        bloco += kFimLinha;
        // One block whole or not at all: a write cut short (disk full) is taken back, and a file
        // this call created is removed again rather than left empty.
        if (!escreverTudo(fd, bloco)) {
            if (criado)
                ::unlink(caminho.constData());
            else if (::ftruncate(fd, st.st_size) != 0) {
                // Nothing more can be done; the log never reports its own failures.
            }
        }
        ::close(fd);
    } catch (...) {
        // The log never reports its own failures.
    }
}

} // namespace tarifex
