#include "batch/ArquivoLista.h"
#include "batch/ConsultaLote.h"
#include "batch/FormConfig.h"
#include "batch/JanelaLote.h"
#include "batch/MotivosLote.h"
#include "batch/ValoresCelula.h"
#include "common/Erro.h"
#include "common/Interacao.h"
#include "workbench/Globais.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace tarifex {

namespace {

// While an import runs: the window is painted but takes no input; at the end the cursor and the
// status line are put back, however it ends.
class ImportacaoEmCurso {
  public:
    // Setting marca_ makes a further call of ImportarPlanilha return at once. The three references
    // belong to the caller and have to outlive this object.
    ImportacaoEmCurso(Interacao& i, Controle& status, bool& marca) : i_(i), status_(status), marca_(marca) {
        marca_ = true;
        i_.cursorEspera(true);
    }
    // Also runs when an exception leaves the import, so a failed reading does not keep the window
    // locked.
    ~ImportacaoEmCurso() {
        status_.setTexto({});
        i_.cursorEspera(false);
        marca_ = false;
    }
    // Shows the row being read and the list so far, at most about twenty times a second.
    void progresso(int linha, const std::function<void()>& mostrarLista) {
        // The timer is invalid until its first start, so the first call shows at once; later calls
        // within 50 ms are dropped, not queued.
        if (relogio_.isValid() && relogio_.elapsed() < 50) return;
        relogio_.start();
        mostrarLista();
        status_.setTexto(u"Importando a linha %1 da planilha"_s.arg(linha));
        i_.pintar();
    }

    // The row a message is about, shown before the message whatever the last update was.
    void linha(int linha, const std::function<void()>& mostrarLista) {
        relogio_.start();
        mostrarLista();
        status_.setTexto(u"Importando a linha %1 da planilha"_s.arg(linha));
        i_.pintar();
    }

    // A step that takes a while without rows to show (a large workbook is read whole first).
    void aviso(const QString& texto) {
        // Not throttled and does not start the timer, so the first row's progress still appears
        // immediately.
        status_.setTexto(texto);
        i_.pintar();
    }

  private:
    Interacao& i_;
    Controle& status_;
    bool& marca_;
    QElapsedTimer relogio_;
};

// The cell the import works on, for the message of a failure: its row, column letters and text.
struct CelulaEmUso {
    int linha = 0;
    QString coluna;
    std::optional<Celula> valor; // empty until the cell was read
};

QString ondeNaPlanilha(const CelulaEmUso& c) {
    QString r = u" (linha %1, coluna %2"_s.arg(c.linha).arg(c.coluna.trimmed().toUpper());
    if (c.valor) r += u", célula \"%1\""_s.arg(comoTexto(*c.valor));
    return r + u")"_s;
}

} // namespace

// Replaces the dialog with a function that accepts at once. With gravarMapa_ off, the import then
// takes the map from the filled fields instead of reading the file again.
void JanelaLote::aceitarMapaSemGravar() {
    gravarMapa_ = false;
    exibirFormConfig = [](FormConfig&) { return true; };
}

void JanelaLote::ImportarPlanilha() {
    if (importando_) return;
    // 1. The column map dialog, filled from the file.
    {
        FormConfig dialogo;
        CarregarMapaColunas();
        dialogo.preencher(mapa);
        if (!exibirFormConfig || !exibirFormConfig(dialogo)) return;
        // 2. The map as saved (accepted without a save: as the dialog shows it), the
        // previous-price mode and whether the list carries prices.
        if (gravarMapa_)
            CarregarMapaColunas();
        else
            mapa = dialogo.mapaDosCampos();
    }
    const bool precoAnterior = mapa.modoPrecoAnterior();
    bool temPrecos = precoAnterior;
    for (const TTabela& t : mapa.tabelas)
        temPrecos = temPrecos || t.TemPrecos;
    g.ListaTemPrecos = temPrecos;
    // 3. Options and columns.
    ctl(lote::chGuardarPrecoAnterior).setMarcado(false);
    OcultarColunas(g.ListaTemPrecos);
    ctl(lote::chNaoCalcular).setHabilitado(g.ListaTemPrecos);
    colunaVisivel[4] = aumentar() != 0;
    mudou();
    // 4. The spreadsheet.
    const QString arquivo = interacao.escolherArquivoEm(
        u"Abrir"_s, u"Planilhas|*.xlsx;*.xls;*.ods|Excel|*.xlsx|Excel 97-2003|*.xls|OpenDocument|*.ods"_s,
        pastaListas(), g.ArquivoLote, u".xlsx"_s);
    if (arquivo.isEmpty()) return;
    // 5. Open the workbook and its sheet; failures here reach the error handler as they are.
    g.ArquivoLote = arquivo;
    ImportacaoEmCurso emCurso(interacao, ctl(lote::lblStatus), importando_);
    emCurso.aviso(u"Lendo a planilha %1"_s.arg(QFileInfo(arquivo).fileName()));
    std::unique_ptr<Planilha> planilha = AbrirPlanilha(arquivo);
    const int folha = mapa.Aba;
    if (folha < 1 || folha > planilha->quantidadeFolhas())
        throw Erro(u"A planilha %1 não tem a aba %2 (tem %3)"_s.arg(QFileInfo(arquivo).fileName())
                       .arg(folha)
                       .arg(planilha->quantidadeFolhas()));
    csDados.esvaziar();
    atual = -1;
    AtualizarContagem();
    mudou();

    const QString sql = consultaProdutosLote(mapa);
    const bool obedecerMinimo = ctl(lote::chObedecerMinimo).marcado();
    const int perc = aumentar();
    CelulaEmUso emUso;
    auto celula = [&](const QString& coluna, int linha) {
        emUso = {linha, coluna, std::nullopt};
        emUso.valor = lerCelula(*planilha, folha, coluna, linha);
        return *emUso.valor;
    };
    auto mapeada = [](const QString& coluna) { return !coluna.trimmed().isEmpty(); };

    // 6. The rows after the header, up to the first with an empty code cell.
    int linha = mapa.Cabecalho;
    int regraAnterior = RegraCalculo;
    for (;;) {
        try {
            // 6.1 to 6.2
            ++linha;
            const Celula celulaCodigo = celula(mapa.Codigo, linha);
            const int referencia = comoInteiro(celulaCodigo);
            const QString empresa = comoTextoMaiusculo(celula(mapa.Empresa, linha));
            if (empresa == Loja) {
                // 6.3 to 6.4 (a failure of the query names the row's code cell)
                emUso = {linha, mapa.Codigo, celulaCodigo};
                qryLote.LerConsulta(sql, {{u"Codigo"_s, referencia}});
                if (qryLote.vazia()) {
                    emCurso.linha(linha, [this] { mudou(); });
                    interacao.erro(u"Código "_s + QString::number(referencia) + u" não encontrado"_s);
                } else {
                    // 6.5 One item per product found, in the query's order.
                    int ultimaFalha = 0;
                    for (; !qryLote.fim(); qryLote.proxima()) {
                        const long long codigo = qryLote.inteiro(u"Codigo"_s);
                        const bool principal = codigo == referencia;
                        // 1. to 2.
                        double novo[6] = {0, 0, 0, 0, 0, 0};
                        const double minimo = qryLote.real(u"preco_minimo"_s);
                        const double minimo2 = qryLote.real(u"preco_minimo2"_s);
                        const int indiceTabela = tabelaDoCodigo(codigo);
                        static const TTabela semColunas;
                        const TTabela& tab = indiceTabela < 0 ? semColunas : mapa.tabelas[indiceTabela];
                        const int regra = indiceTabela < 0 ? regraAnterior : tab.RegraPrecoCalculo;
                        regraAnterior = regra;
                        // 3. New prices from the sheet.
                        if (tab.TemPrecos && !precoAnterior) {
                            for (int n = 0; n < 6; ++n) {
                                if (!mapeada(tab.Preco[n])) continue;
                                const Celula c = celula(tab.Preco[n], linha);
                                if (!CelulaVazia(c)) novo[n] = comoDinheiro(c);
                            }
                        }
                        // 4. The previous prices.
                        if (!tab.TemPrecos && precoAnterior) {
                            for (int n = 0; n < 6; ++n) {
                                const double anterior = qryLote.real(u"p_ant%1"_s.arg(n + 1));
                                if (anterior > 0) novo[n] = anterior;
                            }
                        }
                        // 5. Enter/leave mark, for the copies.
                        QString marca;
                        if (mapeada(tab.EntraSaiTabela) && !principal) {
                            const Celula c = celula(tab.EntraSaiTabela, linha);
                            if (!CelulaVazia(c)) marca = comoTextoMaiusculo(c);
                        }
                        // 6. Origin, flags, class and notes, for the main product.
                        auto lerTexto = [&](const QString& coluna, bool maiusculo) -> QString {
                            if (!principal || !mapeada(coluna)) return {};
                            const Celula c = celula(coluna, linha);
                            if (CelulaVazia(c)) return {};
                            return maiusculo ? comoTextoMaiusculo(c) : comoTexto(c);
                        };
                        const QString origem = lerTexto(mapa.Origem, false);
                        QString flags[6];
                        for (int n = 0; n < 6; ++n)
                            flags[n] = lerTexto(mapa.Flag[n], false);
                        const QString abc = lerTexto(mapa.ABC, true);
                        const QString compras[3] = {lerTexto(mapa.Compras1, true),
                                                    lerTexto(mapa.Compras2, true),
                                                    lerTexto(mapa.Compras3, true)};
                        const QString obs = lerTexto(mapa.Obs, true);
                        // 7. Nothing to do for the product: skip it (the origin alone does not keep it).
                        bool vazio = marca.isEmpty() && abc.isEmpty() && obs.isEmpty();
                        for (double p : novo)
                            vazio = vazio && p == 0;
                        for (const QString& f : flags)
                            vazio = vazio && f.isEmpty();
                        for (const QString& c : compras)
                            vazio = vazio && c.isEmpty();
                        if (vazio) continue;
                        // 8. The record.
                        ItemLote item;
                        item.definir(CampoLote::CodRef, referencia);
                        item.definir(CampoLote::Codigo, codigo);
                        item.definir(CampoLote::Produto, qryLote.texto(u"Nome"_s) + u" "_s +
                                                             qryLote.texto(u"Tipo"_s) + u" "_s +
                                                             qryLote.texto(u"Cor"_s));
                        for (int n = 1; n <= 6; ++n) {
                            item.definir(campoPreco(n), qryLote.real(u"alvora%1"_s.arg(n)));
                            item.definir(campoNovoPreco(n), novo[n - 1]);
                        }
                        item.definir(CampoLote::PrecoMinimo, minimo);
                        item.definir(CampoLote::PrecoMinimo2, minimo2);
                        item.definir(CampoLote::Perc, perc);
                        item.definir(CampoLote::Empresa, empresa);
                        // Origin and flag 6 are whole numbers: a failure names their cell.
                        auto definirDaCelula = [&](CampoLote campo, const QString& coluna,
                                                   const QString& texto) {
                            if (texto.isEmpty()) return;
                            emUso = {linha, coluna, celula(coluna, linha)};
                            item.definir(campo, texto);
                        };
                        definirDaCelula(CampoLote::Origem, mapa.Origem, origem);
                        for (int n = 1; n <= 5; ++n)
                            if (!flags[n - 1].isEmpty()) item.definir(campoFlag(n), flags[n - 1]);
                        definirDaCelula(CampoLote::Flag6, mapa.Flag[5], flags[5]);
                        item.definir(CampoLote::ABC, abc.isEmpty() ? u"-"_s : abc);
                        for (int n = 1; n <= 3; ++n)
                            if (!compras[n - 1].isEmpty()) item.definir(campoCompras(n), compras[n - 1]);
                        item.definir(CampoLote::Obs, obs.isEmpty() ? u"-"_s : obs);
                        // The mark starts as the empty text, as every text of a new item.
                        item.definirTexto(CampoLote::Tabela, marca);
                        item.definir(CampoLote::RegraPrecoCalculo, regra);
                        if (mapeada(tab.Quantidade) && !principal) {
                            const Celula c = celula(tab.Quantidade, linha);
                            if (!CelulaVazia(c)) item.definir(CampoLote::Quantidade, comoTexto(c));
                        }
                        // 9. Minimum-price mark.
                        if (tab.TemPrecos && minimo > 0 && minimo2 > 0 && obedecerMinimo) {
                            bool falha = (novo[0] > 0 && novo[0] < minimo) || ultimaFalha == referencia;
                            for (int n = 1; n < 6; ++n)
                                falha = falha || (novo[n] > 0 && novo[n] < minimo2);
                            if (falha) {
                                item.definir(CampoLote::Calculado, u"NÃO"_s);
                                item.definir(CampoLote::Motivo, motivo::abaixoDoMinimo);
                                ultimaFalha = referencia;
                            }
                        }
                        // 10. Post.
                        atual = csDados.adicionar(item);
                        AtualizarContagem();
                    }
                }
                // 6.6 Keep the window painted; no input reaches it until the import ends.
                emCurso.progresso(linha, [this] { mudou(); });
            }
        } catch (const Erro& e) {
            mudou();
            throw Erro(u"Erro: "_s + e.mensagem() + ondeNaPlanilha(emUso), e.classe());
        } catch (const std::exception& e) {
            mudou();
            throw Erro(u"Erro: "_s + QString::fromUtf8(e.what()) + ondeNaPlanilha(emUso));
        }
        // 6.7 The row's code cell as text decides whether another row follows.
        if (comoTexto(celula(mapa.Codigo, linha)).trimmed().isEmpty()) break;
    }
    // 7. "Executar" follows the list.
    habilitarExecutar();
    mudou();
}

} // namespace tarifex
