#pragma once
// The error log QORError.log in the host folder: one block per failure, Windows-1252, CR LF.
#include "common/DataHora.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tarifex {

// Appends one block (date and time, class, message, focused control, module caption). Creates the
// file with its header line when it does not exist. Every input/output failure is swallowed.
void RegistrarErro(const QString& mensagem, const QString& classe, const QString& foco, const QString& modulo,
                   const QDateTime& momento = QDateTime::currentDateTime());

// Text in the Windows ANSI code page (Windows-1252); characters it lacks become '?'.
QByteArray paraWindows1252(const QString& texto);

} // namespace tarifex
