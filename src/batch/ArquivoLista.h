#pragma once
// The batch list file (CalcTemp.xml): its fields and every record.
#include <QString>
#include <QVariant>
#include <vector>

namespace tarifex {

struct DefinicaoCampo {
    QString nome;
    enum class Tipo { Inteiro, Real, Texto } tipo = Tipo::Texto;
    int tamanho = 0; // the size of a text field; 0 for numbers
};

struct ConteudoLista {
    std::vector<DefinicaoCampo> campos;
    // One vector per record, one QVariant per field in the order of `campos`; QVariant() is a
    // null field. Inteiro reads back as qlonglong, Real as double, Texto as QString.
    std::vector<std::vector<QVariant>> registros;
};

// Writes the list to a new file beside `caminho`, flushes it to disk and renames it over the old
// one, so a failure in the middle leaves the old file whole. Creates missing folders. Throws Erro.
void EscreverArquivoLista(const QString& caminho, const ConteudoLista& lista);

// Reads a list file written by EscreverArquivoLista. Throws Erro with a clear message for a file
// that is missing, not a list file, or damaged, and at once for anything but a regular file.
ConteudoLista LerArquivoLista(const QString& caminho);

// The folder of the list files, ending in a separator (common/Caminhos.h's pastaLista):
// ~/ListaCalculo/ unless TARIFEX_LISTA_DIR names another.
QString pastaListas();

} // namespace tarifex
