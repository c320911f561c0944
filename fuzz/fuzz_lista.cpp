// The list file reader on any bytes: a list it reads has as many values as fields in every record,
// each of its field's type; anything else is refused with an error, never a crash.
#include "batch/ArquivoLista.h"
#include "common/Erro.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

using namespace tarifex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static const QString caminho = QDir::temp().filePath(QStringLiteral("fuzz_lista_%1.xml").arg(getpid()));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(reinterpret_cast<const char*>(dados), qint64(tamanho)) != qint64(tamanho))
        std::abort();
    f.close();
    try {
        ConteudoLista lista = LerArquivoLista(caminho);
        for (const auto& registro : lista.registros) {
            if (registro.size() != lista.campos.size()) std::abort();
            for (size_t i = 0; i < registro.size(); ++i) {
                if (registro[i].isNull()) continue;
                const int esperado =
                    lista.campos[i].tipo == DefinicaoCampo::Tipo::Inteiro ? QMetaType::LongLong
                    : lista.campos[i].tipo == DefinicaoCampo::Tipo::Real  ? QMetaType::Double
                                                                          : QMetaType::QString;
                if (registro[i].typeId() != esperado) std::abort();
            }
        }
    } catch (const Erro&) {
        // not a list file, or a damaged one: refused, as it should be
    }
    return 0;
}
