/*
 * Collects from an .xls file the stored results of formula cells, along with boolean and error
 * cells; plain number and text cells are passed over. Cfb takes the Workbook stream out of the
 * compound file, Biff cuts it into records, and LerResultadosXls interprets them. The globals come
 * first, since they give the date system, the date formats and the sheet offsets that the pass
 * over each sheet needs. A file that is no readable BIFF8 workbook yields an empty result, not an
 * exception.
 */
#include "batch/ResultadosXls.h"
#include "batch/DatasPlanilha.h"

#include <cstring>
#include <optional>

namespace tarifex {

namespace {

// Little-endian: the bytes 34 12 give 0x1234. The casts to uint8_t stop a byte above 0x7F from
// being sign-extended. Callers must have checked that the bytes exist.
uint16_t u16(const QByteArray& d, qsizetype i) {
    return uint16_t(uint8_t(d[i]) | (uint8_t(d[i + 1]) << 8));
}
uint32_t u32(const QByteArray& d, qsizetype i) {
    return uint32_t(u16(d, i)) | (uint32_t(u16(d, i + 2)) << 16);
}

// Ends a sector chain. Values from 0xFFFFFFFA up are reserved marks, not sector numbers.
constexpr uint32_t kFimCadeia = 0xFFFFFFFE;

// The streams of an OLE compound file, enough to take the Workbook stream out of it.
class Cfb {
  public:
    explicit Cfb(const QByteArray& d) : d_(d) {}

    std::optional<QByteArray> fluxo(const char16_t* nome) {
        // The header takes 512 bytes, so the fixed offsets read from it below are in range after
        // this test.
        if (d_.size() < 512) return std::nullopt;
        int deslocamento = u16(d_, 0x1E), miniDesloc = u16(d_, 0x20);
        // The sector size is stored as a power of two: 9 gives 512 bytes, 12 gives 4096. The mini
        // sectors must be 64 bytes (6), a size the code below has built in.
        if (deslocamento != 9 && deslocamento != 12) return std::nullopt;
        if (miniDesloc != 6) return std::nullopt;
        setor_ = 1 << deslocamento;
        // Needs setor_ to be set already, and must come before any call of cadeia with fat_.
        if (!lerFat()) return std::nullopt;
        auto dir = cadeia(u32(d_, 0x30), fat_);
        if (!dir) return std::nullopt;
        const qsizetype entradas = dir->size() / 128;
        if (entradas == 0) return std::nullopt;
        const uint32_t corte = u32(d_, 0x38);
        for (qsizetype e = 0; e < entradas; ++e) {
            qsizetype base = e * 128;
            int tamNome = u16(*dir, base + 64);
            // Type 2 is a stream. The name length is in bytes with the terminator, so "Workbook"
            // has 18, and 18 / 2 - 1 gives its 8 characters. The limits keep the name within its
            // 64-byte field.
            if (dir->at(base + 66) != 2 || tamNome < 2 || tamNome > 64) continue;
            QString n = QString::fromUtf16(reinterpret_cast<const char16_t*>(dir->constData() + base),
                                           tamNome / 2 - 1);
            if (n.compare(QString::fromUtf16(nome), Qt::CaseInsensitive) != 0) continue;
            uint32_t inicio = u32(*dir, base + 116), tamanho = u32(*dir, base + 120);
            // The size decides where the stream lives. A chain yields whole sectors, so the result
            // is cut: with 512-byte sectors, 5000 bytes occupy 10 sectors, or 5120 bytes. A chain
            // shorter than the stated size is rejected.
            if (tamanho >= corte) {
                auto f = cadeia(inicio, fat_);
                if (!f || f->size() < qsizetype(tamanho)) return std::nullopt;
                return f->left(tamanho);
            }
            // A small stream lives in the mini stream, kept in the root entry's chain.
            auto mini = cadeia(u32(*dir, 116), fat_);
            auto miniFatBytes = cadeia(u32(d_, 0x3C), fat_);
            if (!mini || !miniFatBytes) return std::nullopt;
            std::vector<uint32_t> miniFat;
            for (qsizetype i = 0; i + 4 <= miniFatBytes->size(); i += 4)
                miniFat.push_back(u32(*miniFatBytes, i));
            QByteArray r;
            uint32_t s = inicio;
            for (size_t passos = 0; s != kFimCadeia && r.size() < qsizetype(tamanho); ++passos) {
                // The step count ends a chain that runs in a circle, which the size test alone
                // would let go on as long as the stated size asks.
                if (s >= miniFat.size() || passos > miniFat.size()) return std::nullopt;
                // The mini stream has no header, so mini sector 0 starts at byte 0, unlike in
                // posicao.
                qsizetype pos = qsizetype(s) * 64;
                if (pos + 64 > mini->size()) return std::nullopt;
                r += mini->mid(pos, 64);
                s = miniFat[s];
            }
            if (r.size() < qsizetype(tamanho)) return std::nullopt;
            return r.left(tamanho);
        }
        return std::nullopt;
    }

  private:
    // The header fills the room of one sector, hence the + 1: sector 0 starts at 512 or at 4096.
    // The cast comes before the sum so that a large number does not wrap at 32 bits.
    qsizetype posicao(uint32_t s) const { return (qsizetype(s) + 1) * setor_; }
    // The whole sector must lie inside the file; one cut off at the end does not count.
    bool setorValido(uint32_t s) const { return posicao(s) + setor_ <= d_.size(); }

    bool lerFat() {
        std::vector<uint32_t> setoresFat;
        // The header lists the first 109 FAT sectors from 0x4C, which ends exactly at byte 512.
        for (int i = 0; i < 109; ++i) {
            uint32_t s = u32(d_, 0x4C + i * 4);
            if (s >= 0xFFFFFFFA) break;
            setoresFat.push_back(s);
        }
        uint32_t difat = u32(d_, 0x44);
        // Larger files list further FAT sectors in a chain of their own. The sector count from the
        // header bounds the loop even if the links form a circle.
        for (uint32_t n = u32(d_, 0x48); difat < kFimCadeia - 4 && n > 0; --n) {
            if (!setorValido(difat)) return false;
            // The last 4 bytes of such a sector link to the next one, so a 512-byte sector lists
            // 127 FAT sectors, not 128.
            for (int i = 0; i < setor_ / 4 - 1; ++i) {
                uint32_t s = u32(d_, posicao(difat) + i * 4);
                if (s < 0xFFFFFFFA) setoresFat.push_back(s);
            }
            difat = u32(d_, posicao(difat) + setor_ - 4);
        }
        // The order must be kept, since fat_ is indexed by sector number: with 512-byte sectors,
        // the entry for sector 300 is number 44 of the third FAT sector.
        for (uint32_t s : setoresFat) {
            if (!setorValido(s)) return false;
            for (int i = 0; i < setor_ / 4; ++i)
                fat_.push_back(u32(d_, posicao(s) + i * 4));
        }
        return !fat_.empty();
    }

    std::optional<QByteArray> cadeia(uint32_t s, const std::vector<uint32_t>& fat) const {
        QByteArray r;
        // A chain without repeats cannot have more steps than the table has entries, so a higher
        // count means a circle. A start value of kFimCadeia gives an empty array, not a failure.
        for (size_t passos = 0; s != kFimCadeia; ++passos) {
            if (s >= fat.size() || passos > fat.size() || !setorValido(s)) return std::nullopt;
            r += d_.mid(posicao(s), setor_);
            s = fat[s];
        }
        return r;
    }

    const QByteArray& d_;
    int setor_ = 512;
    std::vector<uint32_t> fat_;
};

// The error codes as the files of every format store them.
QString textoErro(uint8_t codigo) {
    switch (codigo) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    case 0x2A:
        return QStringLiteral("#N/A");
    default:
        return QStringLiteral("#N/A");
    }
}

// The records of a BIFF8 stream, with the CONTINUE records (0x003C) after each one.
struct Registro {
    uint16_t tipo = 0;
    QByteArray dados;
    std::vector<QByteArray> continuacoes;
};

// Walks the stream record by record. It keeps a reference, so the bytes must outlive it.
class Biff {
  public:
    explicit Biff(const QByteArray& s) : s_(s) {}
    // The position counts from the start of the stream, as the sheet offsets in the globals do.
    void ir(qsizetype pos) { pos_ = pos; }
    // A record is a type and a length of 2 bytes each, then the data. False means the end of the
    // stream or a record that runs past it, so callers can use it as their loop condition.
    bool proximo(Registro& r) {
        if (pos_ + 4 > s_.size()) return false;
        r.tipo = u16(s_, pos_);
        uint16_t tam = u16(s_, pos_ + 2);
        if (pos_ + 4 + tam > s_.size()) return false;
        r.dados = s_.mid(pos_ + 4, tam);
        pos_ += 4 + tam;
        // Callers pass the same Registro again and again, so pieces of the previous record must
        // go.
        r.continuacoes.clear();
        while (pos_ + 4 <= s_.size() && u16(s_, pos_) == 0x003C) {
            uint16_t t = u16(s_, pos_ + 2);
            if (pos_ + 4 + t > s_.size()) return false;
            r.continuacoes.push_back(s_.mid(pos_ + 4, t));
            pos_ += 4 + t;
        }
        return true;
    }

  private:
    const QByteArray& s_;
    qsizetype pos_ = 0;
};

// A BIFF8 unicode string of `cch` characters from `dados` at `i`, continued in the CONTINUE
// records (each of which starts again with the flags byte).
QString lerTexto(const Registro& r, qsizetype i, int cch) {
    QString t;
    const QByteArray* parte = &r.dados;
    size_t cont = 0;
    if (i >= parte->size()) return t;
    // Bit 0 of the flags sets the width: 2 bytes per character when set, otherwise 1 byte that is
    // the character's code.
    bool largo = (*parte)[i] & 1;
    ++i;
    while (t.size() < cch) {
        // Each piece brings its own width. A text of 5 can be 3 one-byte characters followed by a
        // CONTINUE record with 2 two-byte ones. If the pieces run out early, the text read so far
        // is returned.
        if (i >= parte->size()) {
            if (cont >= r.continuacoes.size()) break;
            parte = &r.continuacoes[cont++];
            if (parte->isEmpty()) break;
            largo = (*parte)[0] & 1;
            i = 1;
            continue;
        }
        if (largo) {
            if (i + 2 > parte->size()) break;
            t += QChar(char16_t(u16(*parte, i)));
            i += 2;
        } else {
            t += QChar(char16_t(uint8_t((*parte)[i])));
            ++i;
        }
    }
    return t;
}

} // namespace

ResultadosXls LerResultadosXls(const QByteArray& arquivo) {
    ResultadosXls r;
    Cfb cfb(arquivo);
    auto livro = cfb.fluxo(u"Workbook");
    if (!livro) return r;
    // Both readers hold references, so `arquivo` and `livro` must stay alive while they are used.
    Biff biff(*livro);
    Registro reg;
    // Workbook globals: BIFF8 only, the date system, number formats, cell formats, worksheets.
    if (!biff.proximo(reg) || reg.tipo != 0x0809 || reg.dados.size() < 4 || u16(reg.dados, 0) != 0x0600)
        return r;
    double deslocamento = 0;
    QHash<int, bool> formatos;
    std::vector<bool> xfsDeData;
    std::vector<uint32_t> folhas;
    while (biff.proximo(reg) && reg.tipo != 0x000A) {
        if (reg.tipo == 0x0022 && reg.dados.size() >= 2 && u16(reg.dados, 0) == 1) {
            deslocamento = double(origemSerialPadrao().daysTo(QDate(1904, 1, 1)));
        } else if (reg.tipo == 0x041E && reg.dados.size() >= 5) {
            formatos.insert(u16(reg.dados, 0),
                            codigoFormatoDeData(lerTexto(reg, 4, u16(reg.dados, 2)).toStdString()));
        } else if (reg.tipo == 0x00E0 && reg.dados.size() >= 4) {
            int id = u16(reg.dados, 2);
            // Looked up at once, so a file's own format counts only if its record came before this
            // one. Entries are added in stream order because cells refer to them by index.
            auto f = formatos.constFind(id);
            xfsDeData.push_back(f != formatos.constEnd() ? *f : formatoEmbutidoDeData(size_t(id)));
        } else if (reg.tipo == 0x0085 && reg.dados.size() >= 6 && uint8_t(reg.dados[5]) == 0) {
            // Byte 5 is the sheet type, and 0 is a worksheet. Others take no place in the list, so
            // the indices of the result count worksheets alone.
            folhas.push_back(u32(reg.dados, 0));
        }
    }
    r.folhas.resize(folhas.size());
    r.ultimas.resize(folhas.size(), 0);
    for (size_t f = 0; f < folhas.size(); ++f) {
        biff.ir(qsizetype(folhas[f]));
        // A sheet whose offset leads to no start record stays empty but keeps its index, so the
        // sheets after it do not shift.
        if (!biff.proximo(reg) || reg.tipo != 0x0809) continue;
        auto guardar = [&](int linha, int coluna, const Celula& c) {
            r.folhas[f].insert({linha, coluna}, c);
            // Rows are 1-based here, so 0 in `ultimas` means that the sheet has no collected
            // result.
            r.ultimas[f] = std::max(r.ultimas[f], linha);
        };
        int textoLinha = 0, textoColuna = 0; // a formula whose text result follows in a STRING record
        while (biff.proximo(reg) && reg.tipo != 0x000A) {
            const QByteArray& d = reg.dados;
            if (reg.tipo == 0x0006 && d.size() >= 20) {
                int linha = u16(d, 0) + 1, coluna = u16(d, 2) + 1, xf = u16(d, 4);
                // A new formula drops a text still awaited by an earlier one, which would
                // otherwise be stored in the wrong cell.
                textoLinha = 0;
                Celula c;
                // The result takes bytes 6 to 13. With 0xFFFF in its last two it is no number:
                // byte 6 then gives the kind, and byte 8 the boolean or error code.
                if (u16(d, 12) == 0xFFFF) {
                    switch (uint8_t(d[6])) {
                    case 0:
                        textoLinha = linha;
                        textoColuna = coluna;
                        // Goes on with the record loop, past the guardar below; the cell is stored
                        // when its text arrives.
                        continue;
                    case 1:
                        c.tipo = Celula::Tipo::Outro;
                        c.numero = d[8] ? 1 : 0;
                        c.texto = textoBooleano(d[8] != 0);
                        break;
                    case 2:
                        c.tipo = Celula::Tipo::Outro;
                        c.texto = textoErro(uint8_t(d[8]));
                        break;
                    default:
                        break; // an empty text: no value
                    }
                } else {
                    double v;
                    // Copied because offset 6 need not be aligned for a double.
                    std::memcpy(&v, d.constData() + 6, sizeof v);
                    if (size_t(xf) < xfsDeData.size() && xfsDeData[size_t(xf)]) {
                        c.tipo = Celula::Tipo::Outro;
                        // The offset is 0 or 1462, so dates of both systems end up on the same
                        // scale.
                        c.numero = v + deslocamento;
                        c.texto = textoDataSerial(c.numero);
                    } else {
                        c.tipo = Celula::Tipo::Numero;
                        c.numero = v;
                    }
                }
                guardar(linha, coluna, c);
            } else if (reg.tipo == 0x0207 && textoLinha > 0 && d.size() >= 3) {
                // Other records may stand between the formula and its text, as the awaited
                // position survives them. It is cleared after use, so a second text record is not
                // taken for the same cell.
                Celula c;
                c.tipo = Celula::Tipo::Texto;
                c.texto = lerTexto(reg, 2, u16(d, 0));
                guardar(textoLinha, textoColuna, c);
                textoLinha = 0;
            } else if (reg.tipo == 0x0205 && d.size() >= 8) {
                Celula c;
                c.tipo = Celula::Tipo::Outro;
                // Byte 7 tells whether byte 6 is an error code or a boolean.
                if (d[7]) {
                    c.texto = textoErro(uint8_t(d[6]));
                } else {
                    c.numero = d[6] ? 1 : 0;
                    c.texto = textoBooleano(d[6] != 0);
                }
                guardar(u16(d, 0) + 1, u16(d, 2) + 1, c);
            }
        }
    }
    return r;
}

} // namespace tarifex
