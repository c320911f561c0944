#pragma once
// Why an item of the batch list ended "NÃO": the texts of its `Motivo` field, which the review
// shows beside the mark and counts under the list.
#include <QString>

namespace tarifex::motivo {

// The import marked it: a new price below the product's minimum.
inline const QString abaixoDoMinimo = QStringLiteral("Abaixo do preço mínimo");
// The run could not load the product (its code or its family's normal product is gone).
inline const QString produtoNaoEncontrado = QStringLiteral("Produto não encontrado");
// The list gave no new cash price.
inline const QString semPreco1 = QStringLiteral("Sem novo preço 1");
// The product's price fields are locked for this user (a protected promotion): nothing typed,
// nothing saved; the stored prices stay.
inline const QString precosTravados = QStringLiteral("Preços travados");
// The user may not save a calculation ("Gravar (F5)" is hidden for them).
inline const QString semPermissao = QStringLiteral("Sem permissão de cálculo");
// The margin was not above 0 and "Permitir Lucro Negavito" was not ticked.
inline const QString lucroNaoPositivo = QStringLiteral("Lucro não positivo");
// The workbench's save refused it (one of its checks) and wrote nothing.
inline const QString gravacaoRecusada = QStringLiteral("Gravação recusada");
// Another user saved the product's prices after the run loaded it: nothing of the save written.
inline const QString alteradoPorOutro = QStringLiteral("Preços alterados por outro usuário");
// The price update had not six prices above 0 (or no new cash price) to write.
inline const QString semPrecosParaGravar = QStringLiteral("Sem preços para gravar");
// A list without prices and an item without flags or notes: only a mark or a quantity.
inline const QString semFlagsNemNotas = QStringLiteral("Sem flags nem notas");

} // namespace tarifex::motivo
