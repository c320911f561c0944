#include "common/Erro.h"
#include "planilha/ArquivoZip.h"
#include "planilha/FalhaPlanilha.h"
#include "planilha/MensagensPlanilha.h"
#include "planilha/Planilha.h"
#include "planilha/PlanilhaOds.h"
#include "planilha/PlanilhaXls.h"
#include "planilha/PlanilhaXlsx.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace tarifex {

namespace {

enum class Conteudo { Xlsx, Ods, Xls, OoxmlCifrado, OdsCifrado, Estranho };

const QByteArray kZip("PK\x03\x04", 4);
const QByteArray kOle("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

// A zip container: an .xlsx holds xl/workbook.xml, an .ods content.xml beside the spreadsheet
// mimetype. A password-protected .ods keeps the zip but lists encryption data in its manifest.
Conteudo conteudoDoZip(const QByteArray& dados, const QString& sufixo) {
    ArquivoZip zip(dados); // throws on a damaged or cut archive
    bool xlsx =
        zip.contem("xl/workbook.xml") || (zip.contem("[Content_Types].xml") && zip.contem("_rels/.rels"));
    bool ods = zip.contem("content.xml");
    if (xlsx && ods) return sufixo == u"ods"_s ? Conteudo::Ods : Conteudo::Xlsx;
    if (ods) {
        auto manifesto = zip.ler("META-INF/manifest.xml");
        if (manifesto && manifesto->contains("encryption-data")) return Conteudo::OdsCifrado;
        return Conteudo::Ods;
    }
    return xlsx ? Conteudo::Xlsx : Conteudo::Estranho;
}

// An OLE container is an .xls, or an .xlsx/.ods saved with a password (its package then sits
// encrypted in the stream "EncryptedPackage").
Conteudo conteudoDoOle(const QByteArray& dados) {
    static const QByteArray cifrado = QByteArray::fromRawData(
        reinterpret_cast<const char*>(u"EncryptedPackage"), sizeof(u"EncryptedPackage") - 2);
    return dados.contains(cifrado) ? Conteudo::OoxmlCifrado : Conteudo::Xls;
}

} // namespace

std::unique_ptr<Planilha> AbrirPlanilha(const QString& caminho) {
    // Only a regular file is read: a pipe or a device would block the window or never end.
    struct stat st;
    QByteArray nome = QFile::encodeName(caminho);
    if (caminho.isEmpty() || ::stat(nome.constData(), &st) != 0)
        throw Erro(u"A planilha \"%1\" não foi encontrada."_s.arg(caminho));
    if (!S_ISREG(st.st_mode)) throw Erro(u"\"%1\" não é um arquivo de planilha."_s.arg(caminho));

    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Erro(u"A planilha \"%1\" não pôde ser aberta: %2"_s.arg(caminho, arquivo.errorString()));
    QByteArray dados = arquivo.readAll();
    arquivo.close();
    if (dados.isEmpty()) throw Erro(u"A planilha \"%1\" está vazia."_s.arg(caminho));

    QString sufixo = QFileInfo(caminho).suffix().toLower();
    Conteudo conteudo = Conteudo::Estranho;
    try {
        if (dados.startsWith(kZip))
            conteudo = conteudoDoZip(dados, sufixo);
        else if (dados.startsWith(kOle))
            conteudo = conteudoDoOle(dados);
    } catch (...) {
        relancarFalhaDePlanilha(caminho);
    }

    switch (conteudo) {
    case Conteudo::OoxmlCifrado:
    case Conteudo::OdsCifrado:
        throw Erro(mensagemPlanilhaComSenha(caminho));
    case Conteudo::Xls:
        return LerPlanilhaXls(caminho, dados);
    case Conteudo::Estranho:
        throw Erro(u"O arquivo \"%1\" não é uma planilha do tipo .xlsx, .xls ou .ods."_s.arg(caminho));
    case Conteudo::Xlsx:
    case Conteudo::Ods:
        break;
    }
    try {
        if (conteudo == Conteudo::Ods) return LerPlanilhaOds(dados);
        return LerPlanilhaXlsx(dados);
    } catch (...) {
        relancarFalhaDePlanilha(caminho);
    }
}

} // namespace tarifex
