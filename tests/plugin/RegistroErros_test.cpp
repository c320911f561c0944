// The error log QORError.log: its exact bytes, and the handler that writes it and tells the user.
#include "common/Bancada.h"
#include "common/BancoTeste.h"
#include "common/ConteudoArquivo.h"
#include "plugin/RegistroErros.h"
#include "workbench/Inicio.h"
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace tarifex;
using namespace tarifex::teste;

namespace {

const QDateTime kMomento(QDate(2024, 3, 25), QTime(14, 5, 9));

// One block as the log holds it, in Windows-1252 with CR LF.
QByteArray bloco(const char* tipo, const QByteArray& descricao, const char* foco, const QByteArray& modulo) {
    return QByteArray("DATA/HORA............: 25/03/2024 14:05:09\r\n") + "Tipo de Erro.........: " + tipo +
           "\r\n" + "Descri\xE7\xE3o............: " + descricao + "\r\n" + "Objeto com foco......: " + foco +
           "\r\n" +
           "M\xF3"
           "dulo...............: " +
           modulo + "\r\n\r\n";
}

class RegistroErros : public testing::Test {
  protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        pasta = pastaTemporaria() + "/log-" + QString::number(++contador);
        QDir().mkpath(pasta);
        qputenv("TARIFEX_HOST_DIR", pasta.toLocal8Bit());
        log = pasta + "/QORError.log";
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    static inline int contador = 0;
    QString pasta, log;
};

TEST_F(RegistroErros, PrimeiroBlocoCriaOArquivoComALinhaDeIguaisESemSeparador) {
    RegistrarErro(QStringLiteral("Código inválido"), "EConvertError", "eNF", QStringLiteral("Cálculos"),
                  kMomento);
    EXPECT_EQ(conteudoDoArquivo(log), QByteArray(62, '=') + "\r\n\r\n" +
                                          bloco("EConvertError",
                                                "C\xF3"
                                                "digo inv\xE1lido",
                                                "eNF", "C\xE1lculos"));
}

TEST_F(RegistroErros, BlocosSeguintesVemAposUmaLinhaVaziaALinhaDeHifensEOutraLinhaVazia) {
    RegistrarErro("primeira", "EIBInterBaseError", "eNF", "Tarifex", kMomento);
    RegistrarErro("segunda", "EIBInterBaseError", "eCodigo", "Tarifex", kMomento);
    EXPECT_EQ(conteudoDoArquivo(log), QByteArray(62, '=') + "\r\n\r\n" +
                                          bloco("EIBInterBaseError", "primeira", "eNF", "Tarifex") + "\r\n" +
                                          QByteArray(62, '-') + "\r\n\r\n" +
                                          bloco("EIBInterBaseError", "segunda", "eCodigo", "Tarifex"));
}

TEST_F(RegistroErros, SemControleComFocoALinhaDoFocoFicaVaziaEAsMensagensMantemSuasQuebras) {
    RegistrarErro("linha 1\r\nlinha 2", "Exception", "", "Tarifex", kMomento);
    EXPECT_EQ(conteudoDoArquivo(log),
              QByteArray(62, '=') + "\r\n\r\n" + bloco("Exception", "linha 1\r\nlinha 2", "", "Tarifex"));
}

TEST_F(RegistroErros, TextoEGravadoEmWindows1252) {
    EXPECT_EQ(paraWindows1252(QStringLiteral("Ação — 10 €, “ok”")),
              QByteArray("A\xE7\xE3o \x97 10 \x80, \x93ok\x94"));
    EXPECT_EQ(paraWindows1252(QStringLiteral("日")), QByteArray("?"));
}

TEST_F(RegistroErros, TratadorRegistraAFalhaComSuaClasseOFocoEALegendaEMostraODialogo) {
    Bancada b;
    qputenv("TARIFEX_HOST_DIR", pasta.toLocal8Bit());
    b.conectar();
    b.w->Caption = QStringLiteral("Tarifex - Cálculos");
    b.w->focar("ePedido");
    b.dialogos.limpar();
    b.w->tratarErro(ErroBanco(QStringLiteral("lock conflict on no wait transaction")));

    ASSERT_EQ(b.dialogos.registros.size(), 1u);
    EXPECT_EQ(b.dialogos.registros[0].tipo, "informar");
    EXPECT_EQ(b.dialogos.registros[0].texto,
              QStringLiteral("lock conflict on no wait transaction\r\rPara mais informações fale com o "
                             "Administrador do Sistema"));
    const QString texto = QString::fromLatin1(conteudoDoArquivo(log));
    const QRegularExpression bloco(
        QStringLiteral("^={62}\r\n\r\n"
                       "DATA/HORA\\.{12}: \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\r\n"
                       "Tipo de Erro\\.{9}: EIBInterBaseError\r\n"
                       "Descrição\\.{12}: lock conflict on no wait transaction\r\n"
                       "Objeto com foco\\.{6}: ePedido\r\n"
                       "Módulo\\.{15}: Tarifex - Cálculos\r\n\r\n$"));
    EXPECT_TRUE(bloco.match(texto).hasMatch()) << texto.toStdString();
}

TEST_F(RegistroErros, FalhasQueNaoSaoErroDoSistemaSaoRegistradasComONomeDoSeuTipo) {
    Bancada b;
    qputenv("TARIFEX_HOST_DIR", pasta.toLocal8Bit());
    b.w->despachar([] { throw std::out_of_range("no control named eXyz"); });
    EXPECT_TRUE(conteudoDoArquivo(log).contains("Tipo de Erro.........: std::out_of_range\r\n"));
    EXPECT_TRUE(conteudoDoArquivo(log).contains("Descri\xE7\xE3o............: no control named eXyz\r\n"));
}

TEST_F(RegistroErros, PastaDoHostSemEscritaAindaMostraODialogo) {
    // A folder below a plain file can never be created, whatever the user's rights.
    QFile arquivo(pasta + "/arquivo");
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    Bancada b;
    qputenv("TARIFEX_HOST_DIR", (pasta + "/arquivo/host").toLocal8Bit());
    b.w->tratarErro(Erro("falha"));
    EXPECT_EQ(
        b.dialogos.textos(),
        QStringList{QStringLiteral("falha\r\rPara mais informações fale com o Administrador do Sistema")});
    EXPECT_FALSE(QFile::exists(pasta + "/arquivo/host/QORError.log"));
}

TEST_F(RegistroErros, ASenhaDoHostNuncaChegaAoRegistro) {
    Bancada b;
    qputenv("TARIFEX_HOST_DIR", pasta.toLocal8Bit());
    const QString senha = QStringLiteral("S3nha-Muito-Secreta");
    b.w->despachar(
        [&] { IniciarWorkbench(*b.w, "Tarifex", pastaTemporaria() + "/nao-existe.fdb", "SYSDBA", senha); });
    const QByteArray conteudo = conteudoDoArquivo(log);
    EXPECT_FALSE(conteudo.isEmpty());
    EXPECT_FALSE(conteudo.contains(senha.toLatin1()));
    for (const auto& r : b.dialogos.registros)
        EXPECT_FALSE(r.texto.contains(senha));
}

} // namespace

namespace {

// The file size limit of this process for the duration of one call: a write beyond it fails as
// on a full disk (SIGXFSZ ignored, so the write returns EFBIG).
template <typename F> void comLimiteDeTamanho(rlim_t bytes, F f) {
    struct rlimit antes {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = antes;
    limite.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    f();
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinal);
}

} // namespace

TEST_F(RegistroErros, DiscoCheioNaoDeixaArquivoVazioNemBlocoPelaMetade) {
    // The first block (64 header bytes and about 180 more) does not fit in 100 bytes: no file.
    comLimiteDeTamanho(100, [&] { RegistrarErro("primeira", "Exception", "eNF", "Tarifex", kMomento); });
    EXPECT_FALSE(QFile::exists(log));
    // With room again the first block written still starts the file with its header.
    RegistrarErro("segunda", "Exception", "eNF", "Tarifex", kMomento);
    const QByteArray umBloco =
        QByteArray(62, '=') + "\r\n\r\n" + bloco("Exception", "segunda", "eNF", "Tarifex");
    EXPECT_EQ(conteudoDoArquivo(log), umBloco);
    // A later block cut short is taken back whole: the file stays as it was.
    comLimiteDeTamanho(static_cast<rlim_t>(umBloco.size() + 50),
                       [&] { RegistrarErro("terceira", "Exception", "eNF", "Tarifex", kMomento); });
    EXPECT_EQ(conteudoDoArquivo(log), umBloco);
}

TEST_F(RegistroErros, ArquivoVazioRecebeOCabecalho) {
    // An empty log (left by an older failure) is no log yet: its first block carries the header.
    QFile(log).open(QIODevice::WriteOnly);
    RegistrarErro("primeira", "Exception", "eNF", "Tarifex", kMomento);
    EXPECT_EQ(conteudoDoArquivo(log),
              QByteArray(62, '=') + "\r\n\r\n" + bloco("Exception", "primeira", "eNF", "Tarifex"));
}

TEST_F(RegistroErros, LogQueNaoEArquivoComumERecusadoSemEsperar) {
    // A pipe without a reader would block an ordinary open forever; a folder cannot be appended to.
    // Each call must return at once, and the handler still shows its dialog.
    for (const char* tipo : {"fifo", "pasta"}) {
        QFile::remove(log);
        QDir(log).removeRecursively();
        if (QByteArray(tipo) == "fifo")
            ASSERT_EQ(::mkfifo(QFile::encodeName(log).constData(), 0644), 0);
        else
            ASSERT_TRUE(QDir().mkdir(log));
        Bancada b;
        qputenv("TARIFEX_HOST_DIR", pasta.toLocal8Bit());
        b.w->tratarErro(Erro("falha"));
        EXPECT_EQ(
            b.dialogos.textos(),
            QStringList{QStringLiteral("falha\r\rPara mais informações fale com o Administrador do Sistema")})
            << tipo;
        QFileInfo info(log);
        EXPECT_FALSE(info.isFile()) << tipo; // left as it was
    }
}
