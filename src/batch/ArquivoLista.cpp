/*
 * Turns a list of typed fields and records into an XML file and back. Writing builds the whole
 * document in memory, puts it in a temporary file beside the target and renames that over it.
 * Reading loads the whole file and walks it once, fields before records, because a value's
 * position in its record decides the type it is parsed as. What escapar and textoReal do on the
 * way out, desescapar and lerReal undo on the way in, so a change to one side needs its match on
 * the other. Refusals leave as Erro with the path in the message.
 */
#include "batch/ArquivoLista.h"
#include "common/Caminhos.h"
#include "common/Erro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tarifex {

namespace {

// Checked on the root element when reading: another value means "not a list file", not a damaged
// one.
const QString kFormato = u"tarifex-lista"_s;
// Version 2 adds the run's fields (the prices written and the reason of a "NÃO"); the records are
// laid out as in version 1, whose files read as lists whose runs left none of them.
const QString kVersao = u"2"_s;

// These words go into the tipo attribute and into error messages. LerArquivoLista compares against
// its own copies of them, so a word changed here must change there too.
QString nomeTipo(DefinicaoCampo::Tipo t) {
    switch (t) {
    case DefinicaoCampo::Tipo::Inteiro:
        return u"inteiro"_s;
    case DefinicaoCampo::Tipo::Real:
        return u"real"_s;
    case DefinicaoCampo::Tipo::Texto:
        return u"texto"_s;
    }
    return {};
}

// Characters XML 1.0 carries exactly in element content: tab, line feed and the printable ranges
// (a carriage return would come back as a line feed).
bool caracterXmlExato(char16_t c) {
    return c == u'\t' || c == u'\n' || (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c < 0xFFFE);
}

QString escapar(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        char16_t c = texto[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < texto.size() &&
            QChar::isLowSurrogate(texto[i + 1].unicode())) {
            r += texto[i];
            r += texto[++i];
        } else if (c == u'\\') {
            r += u"\\\\"_s;
        } else if (caracterXmlExato(c)) {
            r += QChar(c);
        } else {
            r += u"\\u"_s + QString::number(c, 16).rightJustified(4, u'0');
        }
    }
    return r;
}

bool desescapar(const QString& texto, QString& r) {
    r.clear();
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] != u'\\') {
            r += texto[i];
        } else if (i + 1 < texto.size() && texto[i + 1] == u'\\') {
            r += u'\\';
            ++i;
        } else if (i + 5 < texto.size() && texto[i + 1] == u'u') {
            bool ok = false;
            uint c = texto.mid(i + 2, 4).toUInt(&ok, 16);
            if (!ok) return false;
            r += QChar(char16_t(c));
            i += 5;
        } else {
            return false;
        }
    }
    return true;
}

// NaN, the infinities and zero are settled before the general case. Both zeros compare equal to 0,
// so only the sign bit tells "-0" from "0".
QString textoReal(double d) {
    if (std::isnan(d)) return u"nan"_s;
    if (std::isinf(d)) return d > 0 ? u"inf"_s : u"-inf"_s;
    if (d == 0) return std::signbit(d) ? u"-0"_s : u"0"_s;
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

bool lerReal(const QString& t, double& d) {
    if (t == u"nan")
        d = std::nan("");
    else if (t == u"inf")
        d = HUGE_VAL;
    else if (t == u"-inf")
        d = -HUGE_VAL;
    else {
        bool ok = false;
        d = t.toDouble(&ok);
        return ok;
    }
    return true;
}

// Expects a value that isn't null, since montarXml writes nulls itself. A value that doesn't
// convert to its field's type, such as the text "abc" in an inteiro field, throws; caminho serves
// only that message.
QString textoValor(const DefinicaoCampo& campo, const QVariant& v, const QString& caminho) {
    auto recusar = [&] {
        return Erro(
            u"O arquivo de lista \"%1\" não foi gravado: o valor \"%2\" não cabe no campo %3 (%4)."_s.arg(
                caminho, v.toString(), campo.nome, nomeTipo(campo.tipo)));
    };
    bool ok = false;
    switch (campo.tipo) {
    case DefinicaoCampo::Tipo::Inteiro: {
        qlonglong n = v.toLongLong(&ok);
        if (!ok) throw recusar();
        return QString::number(n);
    }
    case DefinicaoCampo::Tipo::Real: {
        double d = v.toDouble(&ok);
        if (!ok) throw recusar();
        return textoReal(d);
    }
    case DefinicaoCampo::Tipo::Texto:
        return escapar(v.toString());
    }
    return {};
}

// Runs before anything on disk is touched, so a record or value refused here leaves the old file
// as it was. The line breaks are written by hand to give each field and record its own line,
// without adding whitespace inside a value.
QByteArray montarXml(const ConteudoLista& lista, const QString& caminho) {
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeCharacters(u"\n"_s);
    w.writeStartElement(u"listaCalculo"_s);
    w.writeAttribute(u"formato"_s, kFormato);
    w.writeAttribute(u"versao"_s, kVersao);
    w.writeCharacters(u"\n"_s);
    w.writeStartElement(u"campos"_s);
    for (const DefinicaoCampo& c : lista.campos) {
        w.writeCharacters(u"\n"_s);
        w.writeEmptyElement(u"campo"_s);
        w.writeAttribute(u"nome"_s, escapar(c.nome));
        w.writeAttribute(u"tipo"_s, nomeTipo(c.tipo));
        if (c.tipo == DefinicaoCampo::Tipo::Texto) w.writeAttribute(u"tamanho"_s, QString::number(c.tamanho));
    }
    w.writeCharacters(u"\n"_s);
    w.writeEndElement();
    w.writeCharacters(u"\n"_s);
    w.writeStartElement(u"registros"_s);
    for (size_t i = 0; i < lista.registros.size(); ++i) {
        const auto& registro = lista.registros[i];
        // A value is tied to its field by position alone, so a short or long record can't be
        // written. The message counts records from 1.
        if (registro.size() != lista.campos.size())
            throw Erro(
                u"O arquivo de lista \"%1\" não foi gravado: o registro %2 tem %3 valores para %4 campos."_s
                    .arg(caminho)
                    .arg(i + 1)
                    .arg(registro.size())
                    .arg(lista.campos.size()));
        w.writeCharacters(u"\n"_s);
        w.writeStartElement(u"r"_s);
        for (size_t j = 0; j < registro.size(); ++j) {
            // Null and the empty text stay apart: null becomes <n/>, an empty text a <v> with
            // nothing in it.
            if (registro[j].isNull()) {
                w.writeEmptyElement(u"n"_s);
            } else {
                w.writeTextElement(u"v"_s, textoValor(lista.campos[j], registro[j], caminho));
            }
        }
        w.writeEndElement();
    }
    w.writeCharacters(u"\n"_s);
    w.writeEndElement();
    w.writeCharacters(u"\n"_s);
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

QString erroSistema(int erro) {
    return QString::fromLocal8Bit(std::strerror(erro));
}

// write may take only part of the data: if 4096 of 10000 bytes go out, p moves on by 4096 and the
// loop tries the other 5904. A call interrupted by a signal is repeated; any other result without
// progress ends in false, which also keeps the loop from spinning.
bool escreverTudo(int fd, const QByteArray& dados) {
    const char* p = dados.constData();
    qsizetype resta = dados.size();
    while (resta > 0) {
        ssize_t n = ::write(fd, p, size_t(resta));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        resta -= n;
    }
    return true;
}

} // namespace

void EscreverArquivoLista(const QString& caminho, const ConteudoLista& lista) {
    QByteArray xml = montarXml(lista, caminho);

    QFileInfo info(caminho);
    QString pasta = info.absolutePath();
    if (!QDir().mkpath(pasta))
        throw Erro(u"O arquivo de lista \"%1\" não foi gravado: a pasta \"%2\" não pôde ser criada."_s.arg(
            caminho, pasta));

    // A new file beside the old one; the old one is replaced only by a rename of a complete file.
    QByteArray modelo = QFile::encodeName(pasta + u"/."_s + info.fileName() + u".novo-XXXXXX"_s);
    // mkstemp replaces the six X in modelo itself, so from here on modelo names the file really
    // created. It lies in the target's folder because rename can't cross file systems.
    int fd = ::mkstemp(modelo.data());
    if (fd < 0)
        throw Erro(u"O arquivo de lista \"%1\" não foi gravado: %2"_s.arg(caminho, erroSistema(errno)));
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on an incomplete file.
    bool ok = escreverTudo(fd, xml) && ::fsync(fd) == 0;
    // Kept at once, because fchmod and close may overwrite errno before the message is built.
    int erro = errno;
    ::fchmod(fd, 0644);
    // A failed close counts as a failed write, but an earlier failure keeps its own reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        erro = errno;
    }
    if (ok && ::rename(modelo.constData(), QFile::encodeName(caminho).constData()) != 0) {
        ok = false;
        erro = errno;
    }
    // Whichever step failed, the temporary file is removed and the old list still has its name.
    if (!ok) {
        ::unlink(modelo.constData());
        throw Erro(u"O arquivo de lista \"%1\" não foi gravado: %2"_s.arg(caminho, erroSistema(erro)));
    }
    // The rename itself is on disk once the folder is.
    int dir = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY);
    // The list is already in place by now, so a folder that can't be opened is no error.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

ConteudoLista LerArquivoLista(const QString& caminho) {
    // Opened without waiting (a pipe would block until a writer comes), then refused unless it is
    // a regular file.
    int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Copied before the message is built, since calls made on the way could change errno.
        int erro = errno;
        if (erro == ENOENT) throw Erro(u"O arquivo de lista \"%1\" não existe."_s.arg(caminho));
        throw Erro(u"O arquivo de lista \"%1\" não pôde ser aberto: %2"_s.arg(caminho, erroSistema(erro)));
    }
    // Asks about the open descriptor, not the path, so the answer concerns the very file that will
    // be read.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw Erro(u"\"%1\" não é um arquivo de lista do cálculo em lote."_s.arg(caminho));
    }
    QFile arquivo;
    // Once this succeeds, QFile owns fd and closes it; when it fails, fd is closed by hand.
    if (!arquivo.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw Erro(u"O arquivo de lista \"%1\" não pôde ser lido."_s.arg(caminho));
    }
    QByteArray dados = arquivo.readAll();
    arquivo.close();

    auto naoEhLista = [&] {
        return Erro(u"\"%1\" não é um arquivo de lista do cálculo em lote."_s.arg(caminho));
    };
    auto danificado = [&](const QString& motivo) {
        return Erro(u"O arquivo de lista \"%1\" está danificado: %2"_s.arg(caminho, motivo));
    };

    QXmlStreamReader xml(dados);
    // Input that isn't XML, an empty file included, also stops here. Past this point the file
    // counts as a list, and faults are reported as damage.
    if (!xml.readNextStartElement() || xml.name() != u"listaCalculo" ||
        xml.attributes().value(u"formato"_s) != kFormato)
        throw naoEhLista();
    if (const auto versao = xml.attributes().value(u"versao"_s); versao != u"1" && versao != kVersao)
        throw danificado(u"versão %1 do formato desconhecida"_s.arg(xml.attributes().value(u"versao"_s)));

    ConteudoLista lista;
    bool temCampos = false, temRegistros = false;
    // readNextStartElement returns false both at the parent's end tag and on a parse error, so the
    // loops end quietly in either case and the error is looked for afterwards. Each child must be
    // read to its end tag for the next call to stay on the right level.
    while (xml.readNextStartElement()) {
        // The two flags allow each section once and only in this order; a repeated or early
        // section falls to the last branch and is refused.
        if (xml.name() == u"campos" && !temCampos && !temRegistros) {
            temCampos = true;
            while (xml.readNextStartElement()) {
                if (xml.name() != u"campo")
                    throw danificado(u"elemento <%1> entre os campos"_s.arg(xml.name()));
                auto a = xml.attributes();
                DefinicaoCampo c;
                QString tipo = a.value(u"tipo"_s).toString();
                if (!desescapar(a.value(u"nome"_s).toString(), c.nome) || c.nome.isEmpty())
                    throw danificado(u"campo sem nome"_s);
                if (tipo == u"inteiro")
                    c.tipo = DefinicaoCampo::Tipo::Inteiro;
                else if (tipo == u"real")
                    c.tipo = DefinicaoCampo::Tipo::Real;
                else if (tipo == u"texto")
                    c.tipo = DefinicaoCampo::Tipo::Texto;
                else
                    throw danificado(u"tipo \"%1\" do campo %2"_s.arg(tipo, c.nome));
                if (c.tipo == DefinicaoCampo::Tipo::Texto) {
                    bool ok = false;
                    c.tamanho = a.value(u"tamanho"_s).toInt(&ok);
                    if (!ok || c.tamanho < 0) throw danificado(u"tamanho do campo %1"_s.arg(c.nome));
                }
                lista.campos.push_back(c);
                // Moves past the end of <campo>, ignoring anything nested in it.
                xml.skipCurrentElement();
            }
        } else if (xml.name() == u"registros" && temCampos && !temRegistros) {
            temRegistros = true;
            while (xml.readNextStartElement()) {
                const size_t numero = lista.registros.size() + 1;
                if (xml.name() != u"r")
                    throw danificado(u"elemento <%1> entre os registros"_s.arg(xml.name()));
                std::vector<QVariant> registro;
                registro.reserve(lista.campos.size());
                while (xml.readNextStartElement()) {
                    if (registro.size() >= lista.campos.size())
                        throw danificado(u"o registro %1 tem mais valores que campos"_s.arg(numero));
                    // The number of values read so far is the index of the next field: after two
                    // values, the third field gives the type. The check above keeps the index in
                    // range.
                    const DefinicaoCampo& campo = lista.campos[registro.size()];
                    if (xml.name() == u"n") {
                        xml.skipCurrentElement();
                        registro.emplace_back();
                        continue;
                    }
                    if (xml.name() != u"v")
                        throw danificado(u"elemento <%1> no registro %2"_s.arg(xml.name()).arg(numero));
                    QString texto = xml.readElementText();
                    // This break and the one after the loop lead a parse error, such as an element
                    // nested in <v>, to the report with its line number, instead of calling the
                    // value invalid or the record short.
                    if (xml.hasError()) break;
                    auto invalido = [&] {
                        return danificado(
                            u"valor \"%1\" do campo %2 no registro %3"_s.arg(texto, campo.nome).arg(numero));
                    };
                    bool ok = false;
                    switch (campo.tipo) {
                    case DefinicaoCampo::Tipo::Inteiro: {
                        qlonglong n = texto.toLongLong(&ok);
                        if (!ok) throw invalido();
                        registro.emplace_back(n);
                        break;
                    }
                    case DefinicaoCampo::Tipo::Real: {
                        double d = 0;
                        if (!lerReal(texto, d)) throw invalido();
                        registro.emplace_back(d);
                        break;
                    }
                    case DefinicaoCampo::Tipo::Texto: {
                        QString t;
                        if (!desescapar(texto, t)) throw invalido();
                        registro.emplace_back(t);
                        break;
                    }
                    }
                }
                if (xml.hasError()) break;
                if (registro.size() != lista.campos.size())
                    throw danificado(u"o registro %1 tem %2 valores para %3 campos"_s.arg(numero)
                                         .arg(registro.size())
                                         .arg(lista.campos.size()));
                lista.registros.push_back(std::move(registro));
            }
        } else {
            throw danificado(u"elemento <%1> fora de lugar"_s.arg(xml.name()));
        }
    }
    // Must come before the check for missing sections, or a file cut off early would be reported
    // as lacking them.
    if (xml.hasError()) throw danificado(u"linha %1: %2"_s.arg(xml.lineNumber()).arg(xml.errorString()));
    // Nothing but whitespace may follow the list.
    while (!xml.atEnd()) {
        auto t = xml.readNext();
        if (t == QXmlStreamReader::StartElement || (t == QXmlStreamReader::Characters && !xml.isWhitespace()))
            throw danificado(u"conteúdo depois do fim da lista"_s);
    }
    if (xml.hasError()) throw danificado(u"linha %1: %2"_s.arg(xml.lineNumber()).arg(xml.errorString()));
    // Only the presence of both sections is required; a list without records is accepted.
    if (!temCampos || !temRegistros) throw danificado(u"faltam os campos ou os registros"_s);
    return lista;
}

QString pastaListas() {
    return pastaLista();
}

} // namespace tarifex
