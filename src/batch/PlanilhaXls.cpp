/*
 * Reads a .xls workbook by joining two sources: freexl for the plain cells and LerResultadosXls,
 * run on the file's bytes, for the rest. LerPlanilhaXls turns away password-protected, unreadable
 * and sheetless files, then gives the open freexl handle to a PlanilhaXls, which closes it when
 * destroyed. Reads of a sheet go through selecionar first, which sets the active sheet and its
 * dimensions. Because these const reads change shared state, one object must not be read from two
 * threads at once.
 */
#include "batch/PlanilhaXls.h"
#include "batch/DatasPlanilha.h"
#include "batch/MensagensPlanilha.h"
#include "batch/ResultadosXls.h"
#include "common/Erro.h"

#include <QFile>
#include <freexl.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace tarifex {

namespace {

// freexl works on one active sheet at a time; the reader switches to the sheet it is asked for.
class PlanilhaXls : public Planilha {
  public:
    PlanilhaXls(const void* xls, int folhas, ResultadosXls resultados)
        : xls_(xls), ultimas_(size_t(folhas), -1), resultados_(std::move(resultados)) {}
    ~PlanilhaXls() override { freexl_close(xls_); }
    // A copy would close the same freexl handle a second time.
    PlanilhaXls(const PlanilhaXls&) = delete;
    PlanilhaXls& operator=(const PlanilhaXls&) = delete;

    int quantidadeFolhas() const override { return int(ultimas_.size()); }

    int ultimaLinha(int folha) const override {
        if (!selecionar(folha)) return 0;
        int& ultima = ultimas_[size_t(folha - 1)];
        // -1 means the last row has not been looked for yet; 0 is a real answer, a sheet without
        // values, and is not searched again.
        if (ultima < 0) {
            // The sheet's dimensions may count formatted empty rows: the last row is the last
            // one that holds a value.
            ultima = 0;
            // Goes from the bottom up and stops at the first row with a value. Rows count from 1
            // here and from 0 in freexl, so with linhas_ = 10 the first row asked for is 9.
            for (unsigned linha = linhas_; linha > 0 && ultima == 0; --linha)
                for (unsigned short coluna = 0; coluna < colunas_; ++coluna) {
                    FreeXL_CellValue v;
                    if (freexl_get_cell_value(xls_, linha - 1, coluna, &v) == FREEXL_OK &&
                        v.type != FREEXL_CELL_NULL) {
                        ultima = int(linha);
                        break;
                    }
                }
            // A row may hold nothing but formula results, which the scan does not see, so the
            // later of the two rows wins.
            if (size_t(folha) <= resultados_.ultimas.size())
                ultima = std::max(ultima, resultados_.ultimas[size_t(folha - 1)]);
        }
        return ultima;
    }

    Celula celula(int folha, int linha, int coluna) const override {
        Celula r;
        if (linha < 1 || coluna < 1 || !selecionar(folha)) return r;
        if (size_t(folha) <= resultados_.folhas.size()) {
            const auto& calculadas = resultados_.folhas[size_t(folha - 1)];
            // Looked up ahead of the bounds check and of freexl: a calculated result takes
            // precedence, and is found even outside the dimensions freexl reports.
            auto achada = calculadas.constFind({linha, coluna});
            if (achada != calculadas.constEnd()) return *achada;
        }
        if (unsigned(linha) > linhas_ || unsigned(coluna) > colunas_) return r;
        FreeXL_CellValue v;
        if (freexl_get_cell_value(xls_, unsigned(linha - 1), (unsigned short)(coluna - 1), &v) != FREEXL_OK)
            return r;
        switch (v.type) {
        case FREEXL_CELL_INT:
            r.tipo = Celula::Tipo::Numero;
            r.numero = v.value.int_value;
            break;
        case FREEXL_CELL_DOUBLE:
            r.tipo = Celula::Tipo::Numero;
            r.numero = v.value.double_value;
            break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            r.tipo = Celula::Tipo::Texto;
            r.texto = QString::fromUtf8(v.value.text_value ? v.value.text_value : "");
            break;
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            r.tipo = Celula::Tipo::Outro;
            dataDoTexto(v.type, QString::fromLatin1(v.value.text_value ? v.value.text_value : ""), r);
            break;
        default:
            break;
        }
        return r;
    }

  private:
    bool selecionar(int folha) const {
        if (folha < 1 || folha > quantidadeFolhas()) return false;
        if (ativa_ == folha) return true;
        // Cleared before the switch: if a call below fails, no sheet counts as active, and the
        // next read selects again instead of using the old dimensions.
        ativa_ = 0;
        if (freexl_select_active_worksheet(xls_, (unsigned short)(folha - 1)) != FREEXL_OK) return false;
        unsigned linhas = 0;
        unsigned short colunas = 0;
        if (freexl_worksheet_dimensions(xls_, &linhas, &colunas) != FREEXL_OK) return false;
        linhas_ = linhas;
        colunas_ = colunas;
        ativa_ = folha;
        return true;
    }

    // freexl gives dates as "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS" (already in the
    // workbook's date system); they are shown and counted as the other readers do.
    static void dataDoTexto(int tipo, const QString& t, Celula& r) {
        // A time alone keeps 1899-12-30, the day spreadsheets commonly count as serial 0.
        int ano = 1899, mes = 12, dia = 30, hora = 0, minuto = 0;
        double segundo = 0;
        QString horario;
        if (tipo == FREEXL_CELL_TIME) {
            horario = t;
        } else {
            ano = t.mid(0, 4).toInt();
            mes = t.mid(5, 2).toInt();
            dia = t.mid(8, 2).toInt();
            // In "2024-03-05 14:30:00" the time starts at position 11; a date alone has 10
            // characters, so this is empty and the time stays 00:00:00.
            horario = t.mid(11);
        }
        if (!horario.isEmpty()) {
            hora = horario.mid(0, 2).toInt();
            minuto = horario.mid(3, 2).toInt();
            segundo = horario.mid(6).toDouble();
        }
        r.numero = serialDaData(ano, mes, dia, hora, minuto, segundo);
        r.texto = textoDataSerial(r.numero);
    }

    const void* xls_;
    mutable std::vector<int> ultimas_;
    ResultadosXls resultados_; // formula results, booleans and errors, which freexl does not give
    mutable int ativa_ = 0;
    mutable unsigned linhas_ = 0;
    mutable unsigned short colunas_ = 0;
};

// A workbook saved with a password has a FILEPASS record (0x002F) right after the BOF record
// (0x0809, 16 bytes, BIFF8 workbook globals) that opens its Workbook stream.
bool temSenha(const QByteArray& dados) {
    static const QByteArray bof("\x09\x08\x10\x00\x00\x06\x05\x00", 8);
    qsizetype i = dados.indexOf(bof);
    // With the BOF found at 512, its 4-byte header and 16 bytes of data end at 532, so bytes 532
    // and 533 must hold 2F 00, the record number with its low byte first. The size test keeps both
    // reads inside the data.
    return i >= 0 && i + 22 <= dados.size() && dados[i + 20] == '\x2F' && dados[i + 21] == '\x00';
}

} // namespace

std::unique_ptr<Planilha> LerPlanilhaXls(const QString& caminho, const QByteArray& dados) {
    if (temSenha(dados)) throw Erro(mensagemPlanilhaComSenha(caminho));
    const void* xls = nullptr;
    QByteArray nome = QFile::encodeName(caminho);
    int rc = freexl_open(nome.constData(), &xls);
    if (rc != FREEXL_OK) {
        // Until a PlanilhaXls owns the handle, the branches that throw here have to close it
        // themselves.
        if (xls) freexl_close(xls);
        throw Erro(mensagemPlanilhaDanificada(caminho, u"código %1 do leitor de .xls"_s.arg(rc)));
    }
    unsigned senha = 0, folhas = 0;
    if (freexl_get_info(xls, FREEXL_BIFF_PASSWORD, &senha) == FREEXL_OK && senha == FREEXL_BIFF_OBFUSCATED) {
        freexl_close(xls);
        throw Erro(mensagemPlanilhaComSenha(caminho));
    }
    if (freexl_get_info(xls, FREEXL_BIFF_SHEET_COUNT, &folhas) != FREEXL_OK || folhas == 0) {
        // Every workbook a spreadsheet program writes has a sheet.
        freexl_close(xls);
        throw Erro(mensagemPlanilhaDanificada(caminho, u"nenhuma folha"_s));
    }
    return std::make_unique<PlanilhaXls>(xls, int(folhas), LerResultadosXls(dados));
}

} // namespace tarifex
