#include "planilha/ArquivoZip.h"
#include "planilha/LimitePlanilha.h"

#include <stdexcept>
#include <string>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace tarifex {

namespace {

// libzip's error codes that a message explains, each with its reason in the words of the message
// it ends up in; %1 stands for the entry (or the zip file). A code not listed gives libzip's text.
struct Motivo {
    int codigos[3];
    const char16_t* texto;
};
constexpr Motivo kMotivos[] = {
    {{ZIP_ER_NOZIP}, u"o índice do arquivo zip não foi encontrado; o arquivo pode estar cortado"},
    {{ZIP_ER_INCONS}, u"o índice do arquivo zip não confere com o conteúdo"},
    {{ZIP_ER_CRC}, u"a soma de verificação de %1 não confere"},
    {{ZIP_ER_ZLIB, ZIP_ER_COMPRESSED_DATA}, u"os dados compactados de %1 estão danificados"},
    {{ZIP_ER_EOF, ZIP_ER_READ, ZIP_ER_SEEK}, u"%1 termina antes do fim"},
    {{ZIP_ER_COMPNOTSUPP}, u"%1 usa um método de compactação que este programa não lê"},
    {{ZIP_ER_ENCRNOTSUPP, ZIP_ER_NOPASSWD, ZIP_ER_WRONGPASSWD}, u"%1 está cifrado"},
    {{ZIP_ER_MEMORY}, u"faltou memória para ler %1"},
};

QString motivo(int codigo, const QString& entrada) {
    const QString onde = entrada.isEmpty() ? u"o arquivo zip"_s : entrada;
    for (const Motivo& m : kMotivos)
        for (int c : m.codigos)
            if (c == codigo && c != ZIP_ER_OK) return QString::fromUtf16(m.texto).replace(u"%1"_s, onde);
    zip_error_t erro;
    zip_error_init_with_code(&erro, codigo);
    QString texto = u"%1: %2"_s.arg(onde, QString::fromUtf8(zip_error_strerror(&erro)));
    zip_error_fini(&erro);
    return texto;
}

[[noreturn]] void danificado(int codigo, const QString& entrada = {}) {
    throw std::runtime_error(motivo(codigo, entrada).toStdString());
}

// Closes an entry on every way out of a read.
struct EntradaAberta {
    zip_file_t* arquivo;
    ~EntradaAberta() {
        if (arquivo) zip_fclose(arquivo);
    }
};

} // namespace

ArquivoZip::ArquivoZip(const QByteArray& dados) : dados_(dados) {
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t* fonte = zip_source_buffer_create(dados_.constData(), zip_uint64_t(dados_.size()), 0, &erro);
    if (!fonte) danificado(zip_error_code_zip(&erro));
    // The stricter checks compare each entry's local header with the directory.
    zip_ = zip_open_from_source(fonte, ZIP_RDONLY | ZIP_CHECKCONS, &erro);
    if (!zip_) {
        zip_source_free(fonte);
        const int codigo = zip_error_code_zip(&erro);
        zip_error_fini(&erro);
        danificado(codigo);
    }
    zip_error_fini(&erro);
}

ArquivoZip::~ArquivoZip() {
    zip_discard(zip_);
}

bool ArquivoZip::contem(std::string_view nome) const {
    return zip_name_locate(zip_, std::string(nome).c_str(), ZIP_FL_ENC_RAW) >= 0;
}

std::optional<QByteArray> ArquivoZip::ler(std::string_view nome) const {
    const zip_int64_t indice = zip_name_locate(zip_, std::string(nome).c_str(), ZIP_FL_ENC_RAW);
    if (indice < 0) return std::nullopt;
    const QString entrada = QString::fromUtf8(nome.data(), qsizetype(nome.size()));

    // The sizes the directory declares, judged before any byte is unpacked.
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip_, zip_uint64_t(indice), 0, &st) != 0)
        danificado(zip_error_code_zip(zip_get_error(zip_)), entrada);
    if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE)) danificado(ZIP_ER_INCONS, entrada);
    if (st.size > kMaxParte)
        throw LimitePlanilha(u"%1 tem %2 MB descompactada; o limite é %3 MB"_s.arg(entrada)
                                 .arg((st.size + (1 << 20) - 1) >> 20)
                                 .arg(kMaxParte >> 20));
    if (st.comp_size > zip_uint64_t(dados_.size())) danificado(ZIP_ER_INCONS, entrada);

    EntradaAberta aberta{zip_fopen_index(zip_, zip_uint64_t(indice), 0)};
    if (!aberta.arquivo) danificado(zip_error_code_zip(zip_get_error(zip_)), entrada);
    QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
    zip_uint64_t lidos = 0;
    while (lidos < st.size) {
        const zip_int64_t n = zip_fread(aberta.arquivo, bytes.data() + lidos, st.size - lidos);
        if (n < 0) danificado(zip_error_code_zip(zip_file_get_error(aberta.arquivo)), entrada);
        if (n == 0) danificado(ZIP_ER_EOF, entrada);
        lidos += zip_uint64_t(n);
    }
    // One read past the declared size: the end of the data, where libzip checks the sum; more
    // bytes than declared are a damaged entry, never read into memory.
    char alem;
    const zip_int64_t n = zip_fread(aberta.arquivo, &alem, 1);
    if (n < 0) danificado(zip_error_code_zip(zip_file_get_error(aberta.arquivo)), entrada);
    if (n > 0) danificado(ZIP_ER_INCONS, entrada);
    return bytes;
}

} // namespace tarifex
