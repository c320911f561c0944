/*
 * Writes a title row and data rows to an .xlsx through libxlsxwriter, without touching the
 * destination until the end. EscreverPlanilhaXlsx checks the row count and folder, fills a
 * workbook through escreverCelula, closes it, syncs the temporary file and renames it into place.
 * Once that file exists, failures go through descartar, which removes it and builds the Erro to
 * throw.
 */
#include "planilha/EscritaPlanilha.h"
#include "common/Erro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

namespace tarifex {

namespace {

QString falha(const QString& caminho, const QString& motivo) {
    return u"A planilha \"%1\" não foi gravada: %2"_s.arg(caminho, motivo);
}

// Decides by the variant's type, not its content, so a string of digits stays text.
bool numerico(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// One cell; a non-finite number has no cell form and stays empty.
lxw_error escreverCelula(lxw_worksheet* folha, lxw_row_t linha, lxw_col_t coluna, const QVariant& v) {
    if (v.isNull()) return LXW_NO_ERROR;
    if (v.typeId() == QMetaType::Bool)
        return worksheet_write_boolean(folha, linha, coluna, v.toBool(), nullptr);
    if (numerico(v)) {
        double d = v.toDouble();
        return std::isfinite(d) ? worksheet_write_number(folha, linha, coluna, d, nullptr) : LXW_NO_ERROR;
    }
    QByteArray texto = v.toString().toUtf8();
    if (texto.isEmpty()) return LXW_NO_ERROR;
    return worksheet_write_string(folha, linha, coluna, texto.constData(), nullptr);
}

} // namespace

void EscreverPlanilhaXlsx(const QString& caminho, const QStringList& titulos,
                          const std::vector<std::vector<QVariant>>& linhas) {
    // The titles take one of the sheet's 1,048,576 rows, so at most 1,048,575 entries fit.
    if (linhas.size() >= LXW_ROW_MAX)
        throw Erro(falha(caminho, u"%1 linhas não cabem numa folha"_s.arg(linhas.size())));
    QFileInfo info(caminho);
    QString pasta = info.absolutePath();
    if (!QDir(pasta).exists()) throw Erro(falha(caminho, u"a pasta \"%1\" não existe"_s.arg(pasta)));

    // The workbook is written under a temporary name beside the final one and renamed over it
    // only when complete and on disk.
    QByteArray temporario = QFile::encodeName(pasta + u"/."_s + info.fileName() + u".novo-XXXXXX"_s);
    // mkstemp fills in the X's in place and makes the file readable by its owner alone, hence the
    // chmod before the rename.
    int fd = ::mkstemp(temporario.data());
    if (fd < 0) throw Erro(falha(caminho, QString::fromLocal8Bit(std::strerror(errno))));
    ::close(fd);
    // Returns the error for the caller to throw. The caller's text is built before unlink runs, so
    // unlink cannot disturb the errno it reports.
    auto descartar = [&](const QString& motivo) {
        ::unlink(temporario.constData());
        return Erro(falha(caminho, motivo));
    };

    lxw_workbook* livro = workbook_new(temporario.constData());
    if (!livro) throw descartar(u"a planilha não pôde ser criada"_s);
    lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
    lxw_error erro = folha ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    for (qsizetype c = 0; erro == LXW_NO_ERROR && c < titulos.size(); ++c)
        erro = escreverCelula(folha, 0, lxw_col_t(c), titulos[c]);
    // Entry 0 goes to zero-based row 1, under the titles. The column is tested before its cast to
    // the 16-bit lxw_col_t, where 65536 would become 0.
    for (size_t l = 0; erro == LXW_NO_ERROR && l < linhas.size(); ++l)
        for (size_t c = 0; erro == LXW_NO_ERROR && c < linhas[l].size(); ++c)
            erro = c < LXW_COL_MAX ? escreverCelula(folha, lxw_row_t(l + 1), lxw_col_t(c), linhas[l][c])
                                   : LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
    if (erro != LXW_NO_ERROR) {
        // Closing is also what frees the workbook. It may write the temporary file, so it comes
        // before the unlink in descartar.
        workbook_close(livro);
        throw descartar(QString::fromUtf8(lxw_strerror(erro)));
    }
    erro = workbook_close(livro);
    if (erro != LXW_NO_ERROR) throw descartar(QString::fromUtf8(lxw_strerror(erro)));

    // Synced before the rename, so that a crash cannot leave the final name on a file whose data
    // never reached the disk.
    fd = ::open(temporario.constData(), O_RDONLY);
    bool noDisco = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    ::chmod(temporario.constData(), 0644);
    if (!noDisco || ::rename(temporario.constData(), QFile::encodeName(caminho).constData()) != 0)
        throw descartar(QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace tarifex
