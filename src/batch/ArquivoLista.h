#pragma once
// The batch list file (CalcTemp.xml): its fields and every record.
//
// The file is UTF-8 XML of this program's own:
//   <listaCalculo formato="tarifex-lista" versao="2">
//     <campos>
//       <campo nome="Codigo" tipo="inteiro"/>
//       <campo nome="Valor" tipo="real"/>
//       <campo nome="Produto" tipo="texto" tamanho="60"/>
//     </campos>
//     <registros>
//       <r><v>1000001</v><n/><v>PNEU 26 PRETO</v></r>
//     </registros>
//   </listaCalculo>
// One <r> per record with one child per field in the order of <campos>: <n/> is a null field,
// <v>...</v> a value (<v/> the empty text). Whole numbers are written in decimal; reals in the
// shortest form that reads back as the same double ("0.1", "1e+300", "-0", "inf", "nan"). A text
// is written as it is, except the backslash and the characters XML cannot carry exactly (control
// characters, carriage return, unpaired surrogates, U+FFFE, U+FFFF), which are written as \\ and
// \uXXXX (four hex digits of the UTF-16 unit). Whitespace between elements means nothing.
// Version 2 is written; version 1 (the same layout, from before the list kept what a run wrote) is
// read as well.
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
// one, so a failure in the middle leaves the old file whole. Creates missing folders. Throws Erro
// (also for a record whose size or values do not fit the fields).
void EscreverArquivoLista(const QString& caminho, const ConteudoLista& lista);

// Reads a list file written by EscreverArquivoLista. Throws Erro with a clear message for a file
// that is missing, not a list file, or damaged, and at once for anything but a regular file.
ConteudoLista LerArquivoLista(const QString& caminho);

// The folder of the list files, ending in a separator (common/Caminhos.h's pastaLista):
// ~/ListaCalculo/ unless TARIFEX_LISTA_DIR names another.
QString pastaListas();

} // namespace tarifex
