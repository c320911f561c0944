#include "db/LeitorRegistro.h"

#include <QFile>

#include <sys/stat.h>
#include <time.h>

namespace tarifex {

namespace {

// The coarsest clock of a file system the host folder may be on (FAT keeps two seconds).
constexpr time_t kGraoSegundos = 2;

// Whether `t` lies less than the grain before `agora` (or after it: a clock ahead of ours).
bool recente(const timespec& t, const timespec& agora) {
    const time_t limite = agora.tv_sec - kGraoSegundos;
    return t.tv_sec > limite || (t.tv_sec == limite && t.tv_nsec >= agora.tv_nsec);
}

} // namespace

void LeitorRegistro::ler(const QString& caminhoIni, Registro& registro) {
    if (caminhoIni != caminho_) {
        caminho_ = caminhoIni;
        nome_ = QFile::encodeName(caminhoIni);
        valido_ = false;
    }
    // Taken before the stat: the times of the file are judged recent or not against it.
    timespec agora{};
    clock_gettime(CLOCK_REALTIME, &agora);
    struct stat st {};
    if (nome_.isEmpty() || ::stat(nome_.constData(), &st) != 0) {
        // Missing (or out of reach): the registry keeps what it held, as LerRegistroLojas leaves it.
        valido_ = false;
        return;
    }
    const Identidade identidade{st.st_dev,         st.st_ino,          st.st_mode,        st.st_size,
                                st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
    const QStringList& chaves = chavesRegistro();
    if (valido_ && identidade == identidade_) {
        for (qsizetype i = 0; i < chaves.size(); ++i)
            registro[chaves[i]] = valores_[i];
        return;
    }
    valido_ = false;
    if (!LerRegistroLojas(caminho_, registro)) return;
    // Whatever replaced the file after the stat has another identity, or a recent time.
    if (!S_ISREG(st.st_mode) || recente(st.st_mtim, agora) || recente(st.st_ctim, agora)) return;
    valores_.clear();
    for (const QString& chave : chaves)
        valores_.push_back(registro.at(chave));
    identidade_ = identidade;
    valido_ = true;
}

} // namespace tarifex
