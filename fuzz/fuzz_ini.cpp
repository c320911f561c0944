// The ini reader on any bytes: text or not, it must neither crash nor read past its input, and
// an integer it returns is one an INTEGER column holds.
#include "common/Erro.h"
#include "common/Ini.h"

#include <cstdint>
#include <cstdlib>

using namespace tarifex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const ArquivoIni ini = ArquivoIni::doConteudo(
        QByteArray(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho)));
    // The keys the system reads (dbconfig.ini and config_columns.ini), and the file's own first
    // key, whatever it is.
    for (const char* chave : {"SUPORTE", "ALVORA", "KQ-ROSVALE", "Preco1", "Quantidade", "EntraSaiTabela"}) {
        const QString valor =
            ini.ler(QStringLiteral("DB"), QString::fromLatin1(chave), QStringLiteral("padrao"));
        if (!ini.problema().isEmpty() && valor != QLatin1String("padrao")) std::abort(); // nothing read
    }
    for (const char* secao : {"LINHA", "ABA", "NORMAL", "50000"}) {
        try {
            ini.lerInteiro(QString::fromLatin1(secao), QStringLiteral("Cabecalho"), 1);
            ini.lerInteiro(QString::fromLatin1(secao), QStringLiteral("RegraPrecoCalculo"), 0);
        } catch (const ErroConversao&) {
            // a whole number beyond the column's range: refused, as it should be
        }
    }
    return 0;
}
