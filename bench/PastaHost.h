#pragma once
// A host folder for the benchmarks: its dbconfig.ini names the support database and gives one
// store database for every store key; and a workbench on that store as the host leaves it after
// its first activation.
#include "AcessoBanco.h"
#include "common/BancoTeste.h"
#include "common/Interacao.h"
#include "workbench/Globais.h"
#include "workbench/Workbench.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <map>

namespace tarifex::bench {

// The folder made under the temporary folder with that dbconfig.ini; the file's path is returned.
inline QString escreverPastaHost(const QString& nome, const QString& suporte, const QString& loja) {
    const QString pasta = teste::pastaTemporaria() + QLatin1Char('/') + nome;
    QDir().mkpath(pasta);
    QFile ini(pasta + QStringLiteral("/dbconfig.ini"));
    if (ini.open(QIODevice::WriteOnly)) {
        QByteArray texto = "[DB]\r\nSUPORTE=" + suporte.toLocal8Bit() + "\r\n";
        for (const char* chave : {"ALVORA", "ROSVALE", "TALUCENA", "MIRANTEL", "TIRSO", "DUNAVERO", "KQT-1",
                                  "VELTRANE", "KQ-ROSVALE", "KQ-LUMIO", "KQR-1", "FERNAVIO", "BASTEVO"})
            texto += QByteArray(chave) + "=" + loja.toLocal8Bit() + "\r\n";
        ini.write(texto);
    }
    return ini.fileName();
}

// The same with a database of its own for every store key (the chain's files).
inline QString escreverPastaHost(const QString& nome, const QString& suporte,
                                 const std::map<QString, QString>& lojas) {
    const QString pasta = teste::pastaTemporaria() + QLatin1Char('/') + nome;
    QDir().mkpath(pasta);
    QFile ini(pasta + QStringLiteral("/dbconfig.ini"));
    if (ini.open(QIODevice::WriteOnly)) {
        QByteArray texto = "[DB]\r\nSUPORTE=" + suporte.toLocal8Bit() + "\r\n";
        for (const auto& [chave, banco] : lojas)
            texto += chave.toLocal8Bit() + "=" + banco.toLocal8Bit() + "\r\n";
        ini.write(texto);
    }
    return ini.fileName();
}

// A workbench of user DEMO on `loja`, activated once (the support attachment is made then).
struct WorkbenchAtivado {
    WorkbenchAtivado(const QString& loja, bool servidor) {
        w.UsuarioSessao = QStringLiteral("DEMO");
        w.AIBQOR.definirCredenciais(QStringLiteral("SYSDBA"), teste::senhaDoAcesso(servidor));
        w.AIBQOR.TrocarBanco(loja);
        globais.BancoAtual = loja;
        w.ProcessarAtivacao();
    }
    ~WorkbenchAtivado() { w.AIBQOR.fecharAnexos(); }
    InteracaoRegistrada dialogos;
    Globais globais;
    Workbench w{dialogos, &globais};
};

} // namespace tarifex::bench
