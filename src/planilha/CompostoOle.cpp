/*
 * Extracts one named stream from an OLE compound file held in memory. fluxoOle builds a Cfb over
 * the caller's bytes and calls fluxo, which takes the sector size from the header, has lerFat
 * gather the allocation table, then follows chains through cadeia to the directory and the stream.
 * That order matters, since cadeia needs both the sector size and the table. Damage met on the way
 * ends in nullopt, just as a missing name does.
 */
#include "planilha/CompostoOle.h"

#include "planilha/InteirosLe.h"

#include <QString>
#include <vector>

namespace tarifex {

namespace {

constexpr uint32_t kFimCadeia = 0xFFFFFFFE;

// The streams of an OLE compound file, enough to take the Workbook stream out of it.
class Cfb {
  public:
    explicit Cfb(const QByteArray& d) : d_(d) {}

    std::optional<QByteArray> fluxo(const char16_t* nome) {
        // The header reads end exactly at byte 512: the last of the 109 table entries sits at 0x4C
        // + 108 * 4 = 508.
        if (d_.size() < 512) return std::nullopt;
        int deslocamento = u16(d_, 0x1E), miniDesloc = u16(d_, 0x20);
        if (deslocamento != 9 && deslocamento != 12) return std::nullopt;
        if (miniDesloc != 6) return std::nullopt;
        setor_ = 1 << deslocamento;
        if (!lerFat()) return std::nullopt;
        auto dir = cadeia(u32(d_, 0x30), fat_);
        if (!dir) return std::nullopt;
        const qsizetype entradas = dir->size() / 128;
        if (entradas == 0) return std::nullopt;
        const uint32_t corte = u32(d_, 0x38);
        for (qsizetype e = 0; e < entradas; ++e) {
            qsizetype base = e * 128;
            int tamNome = u16(*dir, base + 64);
            // The name length counts bytes, closing null included: "Workbook" has 18, and 18 / 2 -
            // 1 gives its 8 characters.
            if (dir->at(base + 66) != 2 || tamNome < 2 || tamNome > 64) continue;
            QString n = QString::fromUtf16(reinterpret_cast<const char16_t*>(dir->constData() + base),
                                           tamNome / 2 - 1);
            if (n.compare(QString::fromUtf16(nome), Qt::CaseInsensitive) != 0) continue;
            uint32_t inicio = u32(*dir, base + 116), tamanho = u32(*dir, base + 120);
            if (tamanho >= corte) {
                auto f = cadeia(inicio, fat_);
                // A chain comes in whole sectors: a stream of 5000 bytes in 512-byte sectors gives
                // 5120, cut back to 5000.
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
            // Stops once enough 64-byte blocks are in hand: 100 bytes take two blocks, cut from
            // 128 to 100 below.
            for (size_t passos = 0; s != kFimCadeia && r.size() < qsizetype(tamanho); ++passos) {
                if (s >= miniFat.size() || passos > size_t(mini->size() / 64)) return std::nullopt;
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
    // The header takes the place of one sector, so 512-byte sector 0 starts at 512. Widening
    // before the addition keeps 0xFFFFFFFF from wrapping to 0.
    qsizetype posicao(uint32_t s) const { return (qsizetype(s) + 1) * setor_; }
    bool setorValido(uint32_t s) const { return posicao(s) + setor_ <= d_.size(); }

    bool lerFat() {
        std::vector<uint32_t> setoresFat;
        for (int i = 0; i < 109; ++i) {
            uint32_t s = u32(d_, 0x4C + i * 4);
            if (s >= 0xFFFFFFFA) break;
            setoresFat.push_back(s);
        }
        // A file has no more allocation sectors than sectors, and its DIFAT chain visits each
        // sector at most once (a damaged file's chain may come back on itself).
        const size_t setores = size_t(d_.size() / setor_);
        uint32_t difat = u32(d_, 0x44);
        size_t visitados = 0;
        for (uint32_t n = u32(d_, 0x48); difat < kFimCadeia - 4 && n > 0; --n) {
            if (++visitados > setores || !setorValido(difat) || setoresFat.size() > setores) return false;
            // The last four bytes link to the next DIFAT sector, so a 512-byte one holds 127
            // entries.
            for (int i = 0; i < setor_ / 4 - 1; ++i) {
                uint32_t s = u32(d_, posicao(difat) + i * 4);
                if (s < 0xFFFFFFFA) setoresFat.push_back(s);
            }
            difat = u32(d_, posicao(difat) + setor_ - 4);
        }
        // Tested again because the last DIFAT sector adds its entries after the loop's own test.
        if (setoresFat.size() > setores) return false;
        for (uint32_t s : setoresFat) {
            if (!setorValido(s)) return false;
            for (int i = 0; i < setor_ / 4; ++i)
                fat_.push_back(u32(d_, posicao(s) + i * 4));
        }
        return !fat_.empty();
    }

    // A start of kFimCadeia gives an empty array; a broken chain gives nullopt.
    std::optional<QByteArray> cadeia(uint32_t s, const std::vector<uint32_t>& fat) const {
        QByteArray r;
        for (size_t passos = 0; s != kFimCadeia; ++passos) {
            // A chain visits each sector of the file at most once.
            if (s >= fat.size() || passos > size_t(d_.size() / setor_) || !setorValido(s))
                return std::nullopt;
            r += d_.mid(posicao(s), setor_);
            s = fat[s];
        }
        return r;
    }

    // Held by reference, so the caller's bytes must outlive this object.
    const QByteArray& d_;
    int setor_ = 512;
    std::vector<uint32_t> fat_;
};

} // namespace

std::optional<QByteArray> fluxoOle(const QByteArray& arquivo, const char16_t* nome) {
    return Cfb(arquivo).fluxo(nome);
}

} // namespace tarifex
