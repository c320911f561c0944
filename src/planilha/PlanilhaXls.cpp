/*
 * Reads an Excel 97-2003 workbook from the binary records of its Workbook stream. The entry point
 * extracts the stream; the reader then goes through the workbook-wide records and afterwards jumps
 * to each worksheet by its stored offset. That order matters, because cells refer by index to
 * shared strings and cell formats gathered in the first pass. One class cuts the stream into
 * records and attaches their continuations, and another reads strings across the resulting pieces.
 * Damage found on the way is reported by exceptions, not by a partial workbook, where a needed
 * structure or shared string is missing.
 */
#include "planilha/PlanilhaXls.h"
#include "common/Erro.h"
#include "planilha/CompostoOle.h"
#include "planilha/DatasPlanilha.h"
#include "planilha/FalhaPlanilha.h"
#include "planilha/InteirosLe.h"
#include "planilha/MensagensPlanilha.h"
#include "planilha/PlanilhaEmMemoria.h"

#include <QHash>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

// The BIFF8 records are read here rather than through freexl: freexl gives neither formula
// results nor booleans and errors, and a damaged file could make it write past a buffer. Every
// length below is checked against the record that holds it.
namespace tarifex {

namespace {

// A record with the CONTINUE records (0x003C) that follow it.
struct Registro {
    uint16_t tipo = 0;
    std::vector<QByteArray> partes; // the record's data, then each continuation's
    // Valid only after Biff::proximo has returned true, which leaves at least one part. The size
    // checks made on it cover the first part, not the continuations.
    const QByteArray& dados() const { return partes.front(); }
};

class Biff {
  public:
    explicit Biff(const QByteArray& s) : s_(s) {}
    void ir(qsizetype pos) { pos_ = pos; }
    // Reads one record at the current position: two bytes of type, two of length, then the data.
    // It returns false both at the end of the stream and for a record or continuation that runs
    // past it, so a caller that must tell these apart has to look for the end record itself.
    bool proximo(Registro& r) {
        if (pos_ < 0 || pos_ + 4 > s_.size()) return false;
        r.tipo = u16(s_, pos_);
        r.partes.clear();
        if (!parte(r)) return false;
        // Continuations are attached here so that the position ends up at the next record proper,
        // and readers of sheets need not handle them.
        while (pos_ + 4 <= s_.size() && u16(s_, pos_) == 0x003C)
            if (!parte(r)) return false;
        return true;
    }

  private:
    bool parte(Registro& r) {
        uint16_t tam = u16(s_, pos_ + 2);
        if (pos_ + 4 + tam > s_.size()) return false;
        r.partes.push_back(s_.mid(pos_ + 4, tam));
        // The step covers header and data: a record at 100 with length 8 has its data at 104 to
        // 111, and the next one starts at 112.
        pos_ += 4 + tam;
        return true;
    }
    // A reference, so the stream's bytes must outlive this object; LerPlanilhaXls keeps them for
    // the whole read.
    const QByteArray& s_;
    qsizetype pos_ = 0;
};

// Reads across a record and its continuations. A string's characters that go on in a
// continuation start it with a new flags byte (8 or 16 bits per character).
class Cursor {
  public:
    Cursor(const Registro& r, qsizetype inicio) : r_(r), i_(inicio) {}
    bool ok() const { return ok_; }

    // Past the end it returns 0 and ok() stays false from then on, so callers may read several
    // fields and check once.
    uint8_t byte() {
        if (!garantir(1)) return 0;
        return uint8_t(r_.partes[p_][i_++]);
    }
    // Little-endian, built byte by byte so that a value split between two parts is still joined
    // correctly.
    uint16_t dois() {
        uint16_t a = byte();
        return uint16_t(a | (byte() << 8));
    }
    uint32_t quatro() {
        uint32_t a = dois();
        return a | (uint32_t(dois()) << 16);
    }
    void pular(qsizetype n) {
        while (n > 0 && garantir(1)) {
            // Skips at most what is left in the current part: with n = 10 and 4 bytes left, it
            // takes 4, and garantir then moves to the next part for the other 6.
            qsizetype k = std::min(n, r_.partes[p_].size() - i_);
            i_ += k;
            n -= k;
        }
    }
    // A BIFF8 unicode string: count, flags, [runs], [phonetic size], characters, runs, phonetic.
    QString texto(bool contagemDeUmByte = false) {
        int cch = contagemDeUmByte ? byte() : dois();
        uint8_t flags = byte();
        int corridas = (flags & 0x08) ? dois() : 0;
        qsizetype fonetico = (flags & 0x04) ? qsizetype(quatro()) : 0;
        bool largo = flags & 0x01;
        QString t;
        t.reserve(cch);
        while (ok_ && t.size() < cch) {
            // This has to be checked before a character is read. Otherwise byte() would cross into
            // the continuation by itself and take its flags byte for a character. The width may
            // change here, so one string can be part 8-bit and part 16-bit.
            if (i_ >= r_.partes[p_].size()) {
                if (p_ + 1 >= r_.partes.size()) {
                    ok_ = false;
                    break;
                }
                ++p_;
                i_ = 0;
                largo = byte() & 0x01;
                continue;
            }
            t += largo ? QChar(char16_t(dois())) : QChar(char16_t(byte()));
        }
        // Formatting runs take 4 bytes each. They and the phonetic data are skipped, not ignored,
        // because the next shared string starts right after them.
        pular(qsizetype(corridas) * 4);
        pular(fonetico);
        return t;
    }

  private:
    bool garantir(qsizetype n) {
        // Moves over used-up or empty parts until n bytes are available. Running out of parts sets
        // ok_ to false, and nothing sets it back.
        while (ok_ && i_ + n > r_.partes[p_].size()) {
            if (i_ < r_.partes[p_].size() || p_ + 1 >= r_.partes.size()) {
                if (p_ + 1 >= r_.partes.size()) ok_ = false;
                if (!ok_) return false;
            }
            ++p_;
            i_ = 0;
        }
        return ok_;
    }
    const Registro& r_;
    size_t p_ = 0;
    qsizetype i_ = 0;
    bool ok_ = true;
};

// The error codes as the files of every format store them.
QString textoErro(uint8_t codigo) {
    switch (codigo) {
    case 0x00:
        return u"#NULL!"_s;
    case 0x07:
        return u"#DIV/0!"_s;
    case 0x0F:
        return u"#VALUE!"_s;
    case 0x17:
        return u"#REF!"_s;
    case 0x1D:
        return u"#NAME?"_s;
    case 0x24:
        return u"#NUM!"_s;
    // Serves #N/A itself as well as codes not listed above.
    default:
        return u"#N/A"_s;
    }
}

// An RK value: a double's top 30 bits or a 30-bit integer, perhaps divided by 100.
double valorRk(uint32_t rk) {
    double v;
    // Bit 1 selects the integer form, whose signed shift keeps negative values negative; bit 0
    // asks for the division by 100. For 49383 both are set: 49383 >> 2 = 12345, which gives
    // 123.45.
    if (rk & 0x02) {
        v = double(int32_t(rk) >> 2);
    } else {
        // The 30 bits become the top of the double and the remaining 34 are zero: 0x3FF00000 gives
        // 1.0.
        uint64_t bits = uint64_t(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return (rk & 0x01) ? v / 100 : v;
}

// Filled by lerGlobais and only read afterwards, while the sheets are being decoded.
struct Globais {
    double deslocamento = 0; // 1462 in a 1904 workbook
    // Indexed by the order of the XF records, which is the number a cell's record carries.
    std::vector<bool> xfsDeData;
    std::vector<QString> textos;  // the shared strings (SST)
    std::vector<uint32_t> folhas; // stream offsets of the worksheets' BOF records
};

class LeitorXls {
  public:
    LeitorXls(const QString& caminho, const QByteArray& livro) : caminho_(caminho), biff_(livro) {}

    std::unique_ptr<Planilha> ler() {
        Registro reg;
        // The short-circuit matters: dados() may be called only once proximo has succeeded.
        if (!biff_.proximo(reg) || reg.tipo != 0x0809 || reg.dados().size() < 4)
            danificada(u"início do livro"_s);
        if (u16(reg.dados(), 0) != 0x0600)
            throw Erro(
                u"A planilha \"%1\" está no formato do Excel 95 ou anterior, que não é lido; abra-a no "
                "programa de planilhas e salve-a como .xlsx ou .xls (97-2003)."_s.arg(caminho_));
        lerGlobais();
        auto planilha = std::make_unique<PlanilhaEmMemoria>();
        // All sheets are created before the loop, so the references handed to lerFolha are not
        // invalidated by growth.
        planilha->folhas.resize(g_.folhas.size());
        for (size_t f = 0; f < g_.folhas.size(); ++f)
            lerFolha(*planilha, planilha->folhas[f], g_.folhas[f]);
        return planilha;
    }

  private:
    [[noreturn]] void danificada(const QString& onde) {
        throw Erro(mensagemPlanilhaDanificada(caminho_, onde));
    }

    void lerGlobais() {
        QHash<int, bool> formatos;
        Registro reg;
        // Tells the end record apart from a stream that just stops, since proximo returns false
        // for the latter.
        bool fim = false;
        while (biff_.proximo(reg)) {
            const QByteArray& d = reg.dados();
            if (reg.tipo == 0x000A) {
                fim = true;
                break;
            } else if (reg.tipo == 0x002F) {
                // This record announces encryption, so reading stops before what follows is taken
                // for plain data.
                throw Erro(mensagemPlanilhaComSenha(caminho_));
            } else if (reg.tipo == 0x0022 && d.size() >= 2 && u16(d, 0) == 1) {
                g_.deslocamento = double(origemSerialPadrao().daysTo(QDate(1904, 1, 1)));
            } else if (reg.tipo == 0x041E && d.size() >= 5) {
                Cursor c(reg, 2);
                QString codigo = c.texto();
                // The format's number is in the first two bytes and its code follows. Only whether
                // it shows a date is kept, and it must be known before the XF records that use it.
                formatos.insert(u16(d, 0), codigoFormatoDeData(codigo.toStdString()));
            } else if (reg.tipo == 0x00E0 && d.size() >= 4) {
                int id = u16(d, 2);
                auto f = formatos.constFind(id);
                // A format defined in the file wins over the built-in meaning of the same number.
                g_.xfsDeData.push_back(f != formatos.constEnd() ? *f : formatoEmbutidoDeData(size_t(id)));
            } else if (reg.tipo == 0x0085 && d.size() >= 6) {
                if (uint8_t(d[5]) == 0) g_.folhas.push_back(u32(d, 0)); // worksheets only, not charts
            } else if (reg.tipo == 0x00FC && d.size() >= 8) {
                uint32_t unicos = u32(d, 4);
                Cursor c(reg, 8);
                // The count comes from the file, so it is not used to reserve memory; the loop
                // also ends as soon as the record's data runs out.
                for (uint32_t i = 0; i < unicos && c.ok(); ++i) {
                    QString t = c.texto();
                    // A text cut off by the end of the data is not kept, so a cell that refers to
                    // it is reported as damage in lerFolha.
                    if (c.ok()) g_.textos.push_back(t);
                }
            }
        }
        if (!fim) danificada(u"registros do livro"_s);
        if (g_.folhas.empty()) danificada(u"nenhuma folha"_s);
    }

    // An index beyond the known formats counts as no date, and the cell stays a plain number.
    bool deData(int xf) const { return size_t(xf) < g_.xfsDeData.size() && g_.xfsDeData[size_t(xf)]; }

    Celula numero(double v, int xf) const {
        Celula c;
        if (deData(xf)) {
            c.tipo = Celula::Tipo::Outro;
            // The offset applies to dates alone: serial 0 of a 1904 workbook becomes 1462, which
            // is 01/01/1904 counted from 30/12/1899.
            c.numero = v + g_.deslocamento;
            c.texto = textoDataSerial(c.numero);
        } else {
            c.tipo = Celula::Tipo::Numero;
            c.numero = v;
        }
        return c;
    }

    void lerFolha(PlanilhaEmMemoria& planilha, PlanilhaEmMemoria::Folha& folha, uint32_t inicio) {
        Registro reg;
        biff_.ir(qsizetype(inicio));
        if (!biff_.proximo(reg) || reg.tipo != 0x0809) danificada(u"início de uma folha"_s);
        // Records number rows and columns from 0, the stored sheet from 1.
        auto guardar = [&](int linha, int coluna, const Celula& c) {
            planilha.guardar(folha, linha + 1, coluna + 1, c);
        };
        int textoLinha = -1, textoColuna = -1; // a formula whose text result comes in a STRING record
        while (biff_.proximo(reg) && reg.tipo != 0x000A) {
            const QByteArray& d = reg.dados();
            switch (reg.tipo) {
            case 0x0203: // NUMBER
                if (d.size() >= 14) {
                    double v;
                    // The value sits at offset 6, which need not be aligned for a double, hence
                    // the copy instead of a cast.
                    std::memcpy(&v, d.constData() + 6, sizeof v);
                    guardar(u16(d, 0), u16(d, 2), numero(v, u16(d, 4)));
                }
                break;
            case 0x027E: // RK
                if (d.size() >= 10) guardar(u16(d, 0), u16(d, 2), numero(valorRk(u32(d, 6)), u16(d, 4)));
                break;
            case 0x00BD: // MULRK: one row, consecutive columns
                if (d.size() >= 6) {
                    int linha = u16(d, 0), coluna = u16(d, 2);
                    // After row and first column come pairs of 6 bytes, a format and an RK value,
                    // and then 2 bytes for the last column. A record of 24 bytes yields cells at i
                    // = 4, 10 and 16; at 22 the loop stops, so the trailing field is not read as a
                    // cell.
                    for (qsizetype i = 4; i + 6 <= d.size() - 2; i += 6, ++coluna)
                        guardar(linha, coluna, numero(valorRk(u32(d, i + 2)), u16(d, i)));
                }
                break;
            case 0x00FD: // LABELSST
                if (d.size() >= 10) {
                    uint32_t i = u32(d, 6);
                    if (i >= g_.textos.size()) danificada(u"texto compartilhado inexistente"_s);
                    guardar(u16(d, 0), u16(d, 2), {Celula::Tipo::Texto, g_.textos[i], 0});
                }
                break;
            case 0x0204: // LABEL
            case 0x00D6: // RSTRING
                if (d.size() >= 9) {
                    Cursor c(reg, 6);
                    QString t = c.texto();
                    guardar(u16(d, 0), u16(d, 2), {Celula::Tipo::Texto, t, 0});
                }
                break;
            case 0x0205: // BOOLERR
                if (d.size() >= 8) {
                    Celula c;
                    c.tipo = Celula::Tipo::Outro;
                    // Byte 7 tells the kind: if set, byte 6 is an error code, otherwise it is the
                    // boolean.
                    if (d[7]) {
                        c.texto = textoErro(uint8_t(d[6]));
                    } else {
                        c.numero = d[6] ? 1 : 0;
                        c.texto = textoBooleano(d[6] != 0);
                    }
                    guardar(u16(d, 0), u16(d, 2), c);
                }
                break;
            case 0x0006: // FORMULA: the result stored with it
                textoLinha = -1;
                if (d.size() >= 20) {
                    int linha = u16(d, 0), coluna = u16(d, 2);
                    // The top two bytes of the 8-byte result, when 0xFFFF, mark a result that is
                    // not a number; as a double that pattern would be a NaN. Byte 6 then tells
                    // text, boolean or error, and other kinds store nothing.
                    if (u16(d, 12) != 0xFFFF) {
                        double v;
                        std::memcpy(&v, d.constData() + 6, sizeof v);
                        guardar(linha, coluna, numero(v, u16(d, 4)));
                    } else if (uint8_t(d[6]) == 0) {
                        // The text is not in this record, so the position is kept until its STRING
                        // record. Records in between, such as that of a shared formula, leave it
                        // in place.
                        textoLinha = linha;
                        textoColuna = coluna;
                    } else if (uint8_t(d[6]) == 1) {
                        guardar(linha, coluna,
                                {Celula::Tipo::Outro, textoBooleano(d[8] != 0), d[8] ? 1.0 : 0.0});
                    } else if (uint8_t(d[6]) == 2) {
                        guardar(linha, coluna, {Celula::Tipo::Outro, textoErro(uint8_t(d[8])), 0});
                    }
                }
                break;
            case 0x0207: // STRING: the text result of the formula before it
                if (textoLinha >= 0 && d.size() >= 3) {
                    Cursor c(reg, 0);
                    QString t = c.texto();
                    guardar(textoLinha, textoColuna, {Celula::Tipo::Texto, t, 0});
                }
                // Cleared after use, so that a second STRING record cannot overwrite the cell.
                textoLinha = -1;
                break;
            default:
                break;
            }
        }
    }

    QString caminho_;
    Biff biff_;
    Globais g_;
};

} // namespace

std::unique_ptr<Planilha> LerPlanilhaXls(const QString& caminho, const QByteArray& dados) {
    auto livro = fluxoOle(dados, u"Workbook");
    if (!livro) {
        // Looked at only when there is no Workbook stream, so a file that carries both is read
        // from the newer one.
        if (fluxoOle(dados, u"Book")) // the stream of Excel 5/95 files
            throw Erro(
                u"A planilha \"%1\" está no formato do Excel 95 ou anterior, que não é lido; abra-a no "
                "programa de planilhas e salve-a como .xlsx ou .xls (97-2003)."_s.arg(caminho));
        throw Erro(mensagemPlanilhaDanificada(caminho, u"sem o fluxo Workbook"_s));
    }
    try {
        return LeitorXls(caminho, *livro).ler();
    } catch (...) {
        // Nothing is returned after this call, so it has to leave by throwing.
        relancarFalhaDePlanilha(caminho);
    }
}

} // namespace tarifex
