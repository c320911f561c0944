#include "workbench/Workbench.h"

#include "common/Caminhos.h"
#include "db/Permissoes.h"
#include "db/RegistroLojas.h"
#include "pricing/MotorPrecos.h"

// Each activation of the workbench refreshes the store registry, the standard prices and the
// permissions.
namespace tarifex {

void Workbench::ProcessarAtivacao() {
    leitorRegistro_.ler(pastaHost() + QStringLiteral("dbconfig.ini"), g.RegistroLojas);
    precos().CarregarPrecosPadrao();
    LerPermissoes(AIBQOR, Qry_Geral, caminhoSuporte(g.RegistroLojas), g.BancoAtual, UsuarioSessao,
                  {g.PERMISSAO_CALCULO_50000, g.PERMISSAO_CALCULO, g.PERMISSAO_CALCULO_PROMOCOES,
                   g.PERMISSAO_CALCULO_NEGATIVO, g.PromocoesProtegidas});
    ctl("btGravar").setVisivel(g.PERMISSAO_CALCULO);
    ctl("btRepetir").setVisivel(g.PERMISSAO_CALCULO);
    ctl("Button5").setVisivel(g.PERMISSAO_CALCULO);
    ctl("ePrecoMinimo").setMarcado(true);
}

} // namespace tarifex
