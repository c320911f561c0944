#include "common/Ini.h"

#include "common/Erro.h"
#include "common/Numero.h"
#include "common/Textos.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringConverter>
#include <QTextStream>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarifex {

namespace {

bool ehSecao(const QString& linha, QString* nome) {
    QString t = linha.trimmed();
    // A bracketed line counts with blanks inside or outside the brackets: "[ Banco ]" names the
    // section "Banco".
    if (t.size() < 2 || !t.startsWith('[') || !t.endsWith(']')) return false;
    if (nome) *nome = t.mid(1, t.size() - 2).trimmed();
    return true;
}

bool ehChave(const QString& linha, const QString& chave, QString* valor) {
    // The first equals sign divides the line, so a value may hold others: "a=b=c" gives "b=c" for
    // the key a.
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

// Nothing here sets a path, and without one gravar changes the lines but writes no file.
ArquivoIni ArquivoIni::doConteudo(const QByteArray& conteudo) {
    ArquivoIni ini;
    ini.interpretar(conteudo);
    return ini;
}

bool ArquivoIni::existe() const {
    struct stat st {};
    return !caminho_.isEmpty() && ::stat(QFile::encodeName(caminho_).constData(), &st) == 0;
}

void ArquivoIni::carregar() {
    linhas_.clear();
    problema_.clear();
    // A missing file is no problem: the list stays empty, problema_ too, and gravar may create the
    // file.
    if (!existe()) return;
    // Opened without blocking: a pipe or a device is refused at once instead of waiting for a writer.
    const QByteArray nome = QFile::encodeName(caminho_);
    const int fd = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved first, since building the message may change it.
        const int erro = errno;
        problema_ = QStringLiteral("%1 não pode ser lido: %2")
                        .arg(encurtar(caminho_), QString::fromLocal8Bit(std::strerror(erro)));
        return;
    }
    struct stat st {};
    // The check is made on the open descriptor, so it concerns the very file that is read below. A
    // folder can be opened for reading and is turned away here with its own message.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        problema_ =
            S_ISDIR(st.st_mode)
                ? QStringLiteral("%1 não é um arquivo ini: é uma pasta").arg(encurtar(caminho_))
                : QStringLiteral("%1 não é um arquivo ini: não é um arquivo comum").arg(encurtar(caminho_));
        return;
    }
    QByteArray conteudo;
    char bloco[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int erro = errno;
            ::close(fd);
            problema_ = QStringLiteral("%1 não pode ser lido: %2")
                            .arg(encurtar(caminho_), QString::fromLocal8Bit(std::strerror(erro)));
            return;
        }
        conteudo.append(bloco, n);
    }
    ::close(fd);
    interpretar(conteudo);
    // interpretar knows no path and leaves its message without a subject; the file's name is put
    // in front here.
    if (!problema_.isEmpty()) problema_ = encurtar(caminho_) + QLatin1Char(' ') + problema_;
}

void ArquivoIni::interpretar(const QByteArray& conteudo) {
    linhas_.clear();
    fimDeArquivo_.clear();
    // Old Windows and DOS tools end a text file with Ctrl-Z (0x1A): the text ends there. What
    // follows is kept as it was for a rewrite of the file.
    const qsizetype ctrlZ = conteudo.indexOf('\x1A');
    const QByteArray texto = ctrlZ < 0 ? conteudo : conteudo.left(ctrlZ);
    // An ini file is text: control characters other than tab, line breaks and form feed before the
    // end, or a NUL byte anywhere, mean binary data, whose "keys" would be read as paths.
    const auto binario = [this] {
        problema_ = QStringLiteral("não é um arquivo ini: contém dados binários");
    };
    for (const char c : texto) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f') return binario();
    }
    if (ctrlZ >= 0) {
        if (conteudo.indexOf('\0', ctrlZ) >= 0) return binario();
        fimDeArquivo_ = conteudo.mid(ctrlZ);
    }
    QTextStream in(texto);
    in.setEncoding(QStringConverter::Latin1); // the files are Windows-1252
    while (!in.atEnd())
        linhas_ << in.readLine();
}

QString ArquivoIni::ler(const QString& secao, const QString& chave, const QString& padrao) const {
    // The lines are looked at through views: the store registry reads every key of the file on
    // each activation of the workbench. Only the value found is copied.
    bool dentro = false;
    for (const QString& linha : linhas_) {
        const QStringView t = QStringView(linha).trimmed();
        if (t.size() >= 2 && t.startsWith(u'[') && t.endsWith(u']')) {
            // Each section line sets this anew, so a section that occurs twice is searched in both
            // places.
            dentro = t.mid(1, t.size() - 2).trimmed().compare(secao, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!dentro) continue;
        const qsizetype igual = linha.indexOf(u'=');
        if (igual < 0) continue;
        if (QStringView(linha).left(igual).trimmed().compare(chave, Qt::CaseInsensitive) != 0) continue;
        QString valor;
        // The name already matches; ehChave is called for the trimming and the removal of quotes.
        ehChave(linha, chave, &valor);
        return valor;
    }
    return padrao;
}

int ArquivoIni::lerInteiro(const QString& secao, const QString& chave, int padrao) const {
    const QString texto = ler(secao, chave, QString()).trimmed();
    bool ok = false;
    const long long v = texto.toLongLong(&ok);
    if (ok) return inteiroDaColuna(v);
    // Digits that toLongLong refused are a number too large for 64 bits, and that throws. Empty or
    // other text, such as "12abc", falls back to padrao.
    static const QRegularExpression inteiro(QStringLiteral("^[+-]?[0-9]+$"));
    if (inteiro.match(texto).hasMatch())
        throw ErroConversao("'" + encurtar(texto) + "' is not a valid integer value");
    return padrao;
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
    // A file that could not be read is not written over (its content would be lost), and only a
    // regular file is written: a pipe without a reader would block.
    if (!problema_.isEmpty() || caminho_.isEmpty()) return false;
    const int fd =
        ::open(QFile::encodeName(caminho_).constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return false;
    }
    QFile f;
    if (!f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Latin1);
    for (const QString& l : linhas_)
        out << l << "\r\n";
    out.flush();
    if (out.status() != QTextStream::Ok) return false;
    if (!fimDeArquivo_.isEmpty() && f.write(fimDeArquivo_) != fimDeArquivo_.size()) return false;
    return f.flush();
}

} // namespace tarifex
