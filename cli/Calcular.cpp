#include "Calcular.h"
namespace tarifex::cli {
int executarCalcular(const QStringList&) {
    return 1;
}
} // namespace tarifex::cli
