// The batch window's list file (CalcTemp.xml and "Abrir") and its export to a spreadsheet.
#include "batch/ArquivoLista.h"
#include "batch/JanelaLote.h"
#include "common/Erro.h"
#include "common/Interacao.h"
#include "common/Numero.h"
#include "planilha/EscritaPlanilha.h"
#include "workbench/Globais.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace tarifex {

namespace {

DefinicaoCampo::Tipo tipoArquivo(TipoCampoLote t) {
    switch (t) {
    case TipoCampoLote::Inteiro:
        return DefinicaoCampo::Tipo::Inteiro;
    case TipoCampoLote::Real:
        return DefinicaoCampo::Tipo::Real;
    case TipoCampoLote::Texto:
        break;
    }
    return DefinicaoCampo::Tipo::Texto;
}

} // namespace

QString JanelaLote::caminhoArquivoTrabalho() {
    return pastaListas() + u"CalcTemp.xml"_s;
}

void JanelaLote::GravarArquivoLista(const QString& caminho) {
    GravarArquivoLista(caminho, csDados);
}

void JanelaLote::GravarArquivoLista(const QString& caminho, const ListaLote& csDados) {
    csDados.exigirAberta();
    ConteudoLista conteudo;
    for (const DefinicaoCampoLote& d : camposLote())
        conteudo.campos.push_back({d.nome, tipoArquivo(d.tipo), d.tamanho});
    conteudo.registros.reserve(csDados.itens().size());
    for (const ItemLote& item : csDados.itens()) {
        std::vector<QVariant> r;
        r.reserve(QuantidadeCamposLote);
        for (int i = 0; i < QuantidadeCamposLote; ++i)
            r.push_back(item.valor(static_cast<CampoLote>(i)));
        conteudo.registros.push_back(std::move(r));
    }
    EscreverArquivoLista(caminho, conteudo);
}

std::vector<ItemLote> JanelaLote::LerItensArquivoLista(const QString& caminho) {
    std::vector<ItemLote> itens;
    const ConteudoLista conteudo = LerArquivoLista(caminho);
    // The fields are found by name, so a file keeps its meaning whatever order it holds them in.
    std::vector<int> deOnde(QuantidadeCamposLote, -1);
    int encontrados = 0;
    for (int i = 0; i < static_cast<int>(conteudo.campos.size()); ++i) {
        const int campo = indiceCampoLote(conteudo.campos[static_cast<size_t>(i)].nome);
        if (campo >= 0 && deOnde[static_cast<size_t>(campo)] < 0) {
            deOnde[static_cast<size_t>(campo)] = i;
            ++encontrados;
        }
    }
    if (encontrados == 0 || deOnde[static_cast<int>(CampoLote::Codigo)] < 0)
        throw Erro(u"%1 não é uma lista de cálculo: não tem os campos da lista"_s.arg(caminho));
    itens.reserve(conteudo.registros.size());
    for (const auto& registro : conteudo.registros) {
        ItemLote item;
        for (int campo = 0; campo < QuantidadeCamposLote; ++campo) {
            const int origem = deOnde[static_cast<size_t>(campo)];
            if (origem < 0 || origem >= static_cast<int>(registro.size())) continue;
            const QVariant& valor = registro[static_cast<size_t>(origem)];
            const auto c = static_cast<CampoLote>(campo);
            // An empty text stays empty, as the list held it; only <n/> is null.
            if (definicao(c).tipo == TipoCampoLote::Texto && valor.typeId() == QMetaType::QString)
                item.definirTexto(c, valor.toString());
            else
                item.definir(c, valor);
        }
        itens.push_back(std::move(item));
    }
    return itens;
}

void JanelaLote::CarregarArquivoLista(const QString& caminho) {
    std::vector<ItemLote> itens;
    try {
        itens = LerItensArquivoLista(caminho);
    } catch (...) {
        // A file that is no list leaves the window without a list until one is loaded.
        csDados.fechar();
        atual = -1;
        AtualizarContagem();
        mudou();
        throw;
    }
    csDados.substituir(std::move(itens));
    atual = csDados.quantidade() > 0 ? 0 : -1;
    AtualizarContagem();
    mudou();
}

void JanelaLote::btAbrirClick() {
    const QString arquivo =
        interacao.escolherArquivoEm(u"Abrir"_s, u"Listas de cálculo|*.xml|Todos os arquivos|*"_s,
                                    pastaListas(), g.ArquivoLote, u".xlsx"_s);
    if (arquivo.isEmpty()) return;
    AbrirLista(arquivo);
}

void JanelaLote::FormClose() {
    // A window left without a list (a damaged file opened) keeps the working file as it was.
    if (!csDados.aberta()) return;
    const QString caminho = caminhoArquivoTrabalho();
    // The list of a run that stopped and was not opened again is kept, with its marks, before
    // this window's list takes its place.
    GuardarListaParada(caminho);
    GravarArquivoLista(caminho);
}

void JanelaLote::ExportarPlanilha(const QString& arquivo) {
    csDados.exigirAberta();
    // 2. Row 1: the display labels of the 45 fields, all of them visible fields.
    QStringList titulos;
    for (const DefinicaoCampoLote& d : camposLote())
        titulos << d.rotulo;
    // 3. One row per item the list shows: numbers as their display shows them, texts as they are.
    std::vector<std::vector<QVariant>> linhas;
    for (int i : csDados.visiveis()) {
        const ItemLote& item = csDados.item(i);
        std::vector<QVariant> linha;
        linha.reserve(QuantidadeCamposLote);
        for (int c = 0; c < QuantidadeCamposLote; ++c) {
            const auto campo = static_cast<CampoLote>(c);
            const DefinicaoCampoLote& d = definicao(campo);
            const QVariant& v = item.valor(campo);
            if (v.isNull())
                linha.emplace_back();
            else if (d.tipo == TipoCampoLote::Real && !d.formato.isEmpty())
                linha.emplace_back(arredondar(v.toDouble(), 2));
            else
                linha.push_back(v);
        }
        linhas.push_back(std::move(linha));
    }
    // 4. Save.
    EscreverPlanilhaXlsx(arquivo, titulos, linhas);
}

void JanelaLote::btSalvarClick() {
    // 1. The file.
    QString nome = interacao.escolherArquivoSalvar(u"Salvar dados em planilha"_s,
                                                   u".xls|*.xls|.xlsx|*.xlsx"_s, u".xls"_s);
    if (nome.isEmpty()) {
        interacao.mensagem(u"Operação de salvar cancelada."_s);
        return;
    }
    // 2. A name without extension takes ".xls".
    if (QFileInfo(nome).suffix().isEmpty()) nome += u".xls"_s;
    // Only the .xlsx format is written: a name ending in .xls gets the extension of what it holds,
    // so that no program takes the file for the old binary format.
    bool corrigido = false;
    if (QFileInfo(nome).suffix().compare(u"xls"_s, Qt::CaseInsensitive) == 0) {
        nome += u"x"_s;
        corrigido = true;
    }
    // 3. Export.
    try {
        ExportarPlanilha(nome);
    } catch (const std::exception& e) {
        const auto* erro = dynamic_cast<const Erro*>(&e);
        interacao.mensagem(u"Erro ao salvar o arquivo: "_s +
                           (erro ? erro->mensagem() : QString::fromUtf8(e.what())));
        return;
    }
    ctl(lote::lblStatus)
        .setTexto(corrigido ? u"A planilha foi gravada no formato .xlsx, com o nome %1"_s.arg(
                                  QFileInfo(nome).fileName())
                            : QString());
    interacao.mensagem(u"Arquivo salvo com sucesso em: "_s + nome);
}

} // namespace tarifex
