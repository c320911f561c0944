#pragma once
// dbconfig.ini read into the store registry at every activation of a workbench, as
// LerRegistroLojas reads it, but parsed again only when the file may have changed: what the last
// parse found is kept with the file's identity (device, inode, type, size, modification and
// change times to the nanosecond) and used as long as a stat of the path shows the same identity.
//
// A file whose modification or change time was still recent when it was read is parsed again at
// the next activation: a later write within the same tick of the file system's clock (within the
// same two seconds on FAT) would leave every field of the identity as it was. A path that cannot
// be stat'ed is a missing file; a folder, a pipe or a file that cannot be read is never kept, so
// it fails at every activation as LerRegistroLojas fails.
#include "db/RegistroLojas.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>
#include <vector>

namespace tarifex {

class LeitorRegistro {
  public:
    void ler(const QString& caminhoIni, Registro& registro);

  private:
    struct Identidade {
        dev_t dispositivo = 0;
        ino_t inode = 0;
        mode_t modo = 0;
        off_t tamanho = 0;
        long long modificacaoS = 0, modificacaoNs = 0;
        long long mudancaS = 0, mudancaNs = 0;
        bool operator==(const Identidade&) const = default;
    };
    QString caminho_;
    QByteArray nome_; // caminho_ as the file system names it
    bool valido_ = false;
    Identidade identidade_;
    std::vector<QString> valores_; // in the order of chavesRegistro()
};

} // namespace tarifex
