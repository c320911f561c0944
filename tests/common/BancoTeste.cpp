#include "common/BancoTeste.h"

// Placeholder until the database fixtures land.
namespace tarifex::teste {
QString novaLoja(const QString&) { return {}; }
QString novoSuporte() { return {}; }
void executar(const QString&, const QStringList&) {}
QString pastaTemporaria() { return {}; }
} // namespace tarifex::teste
