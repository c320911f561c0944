#include "pricing/PrecosPadrao.h"

#include "db/Conexao.h"
#include "pricing/MotorPrecos.h"
#include "workbench/Workbench.h"

#include <algorithm>

namespace tarifex {

void PrecosPadrao::acrescentar(double valor) {
    auto it = std::lower_bound(valores_.begin(), valores_.end(), valor);
    if (it != valores_.end() && *it == valor) return;
    valores_.insert(it, valor);
}

std::optional<double> PrecosPadrao::ateh(double v) const {
    auto it = std::upper_bound(valores_.begin(), valores_.end(), v);
    if (it == valores_.begin()) return std::nullopt;
    return *(it - 1);
}

std::optional<double> PrecosPadrao::desde(double v) const {
    auto it = std::lower_bound(valores_.begin(), valores_.end(), v);
    if (it == valores_.end()) return std::nullopt;
    return *it;
}

std::optional<double> PrecosPadrao::acimaDe(double v) const {
    auto it = std::upper_bound(valores_.begin(), valores_.end(), v);
    if (it == valores_.end()) return std::nullopt;
    return *it;
}

// Reads the support database and always returns the connection to the database it was on.
void MotorPrecos::CarregarPrecosPadrao() {
    w.g.BancoAtual = w.AIBQOR.banco();
    try {
        // Through the support database's own attachment: the connection stays on the store.
        auto suporte = w.g.RegistroLojas.find(QStringLiteral("SUPORTE"));
        w.Qry_Geral.LerConsultaEm(suporte == w.g.RegistroLojas.end() ? QString() : suporte->second,
                                  QStringLiteral("SELECT DISTINCT VALOR FROM VALORES_PADRAO ORDER BY VALOR"));
        tbPrecosPadrao.limpar();
        for (; !w.Qry_Geral.fim(); w.Qry_Geral.proxima())
            tbPrecosPadrao.acrescentar(w.Qry_Geral.real("VALOR"));
        w.Qry_Geral.fechar();
    } catch (...) {
        try {
            w.Qry_Geral.fechar();
            w.AIBQOR.TrocarBanco(w.g.BancoAtual);
        } catch (...) {
            // the failure of the read is the one reported
        }
        throw;
    }
    w.AIBQOR.TrocarBanco(w.g.BancoAtual);
}

} // namespace tarifex
