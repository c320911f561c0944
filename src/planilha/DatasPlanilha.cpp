#include "planilha/DatasPlanilha.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace tarifex {

QString textoDataSerial(double serial) {
    // Beyond 31/12/9999 (or no number at all, from a damaged file) a spreadsheet program shows
    // no date but a row of hashes; the day count would not even fit an integer.
    if (!std::isfinite(serial) || std::fabs(serial) > serialMaximoData) return u"########"_s;
    double dias = std::floor(serial);
    // Seconds rounded to the whole second, as the cell shows it; 23:59:59.6 goes to the next day.
    long long segundos = std::llround((serial - dias) * 86400.0);
    if (segundos >= 86400) {
        dias += 1;
        segundos -= 86400;
    }
    QTime hora = QTime(0, 0).addSecs(int(segundos));
    if (serial >= 0 && serial < 1 && segundos > 0) return hora.toString(u"hh:mm:ss"_s);
    QDate data = origemSerialPadrao().addDays(qint64(dias));
    QString texto = data.toString(u"dd/MM/yyyy"_s);
    if (segundos > 0) texto += u' ' + hora.toString(u"hh:mm:ss"_s);
    return texto;
}

double serialDaData(int ano, int mes, int dia, int hora, int minuto, double segundo) {
    QDate data(ano, mes, dia);
    double dias = data.isValid() ? double(origemSerialPadrao().daysTo(data)) : 0;
    return dias + (hora * 3600.0 + minuto * 60.0 + segundo) / 86400.0;
}

double serialDaDataIso(QStringView v) {
    int hora = 0, minuto = 0;
    double segundo = 0;
    if (v.size() > 11) {
        hora = v.mid(11, 2).toInt();
        minuto = v.mid(14, 2).toInt();
        segundo = v.mid(17).toDouble();
    }
    return serialDaData(v.mid(0, 4).toInt(), v.mid(5, 2).toInt(), v.mid(8, 2).toInt(), hora, minuto, segundo);
}

QString textoBooleano(bool valor) {
    return valor ? u"VERDADEIRO"_s : u"FALSO"_s;
}

bool formatoEmbutidoDeData(size_t id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

bool codigoFormatoDeData(std::string_view codigo) {
    bool aspas = false, colchete = false;
    for (size_t i = 0; i < codigo.size(); ++i) {
        char c = codigo[i];
        if (aspas) {
            if (c == '"') aspas = false;
        } else if (colchete) {
            if (c == ']') colchete = false;
        } else if (c == '"') {
            aspas = true;
        } else if (c == '[') {
            // [h], [mm], [ss] are elapsed times; other brackets hold colours and locales.
            std::string_view resto = codigo.substr(i + 1);
            if (!resto.empty() && (resto[0] == 'h' || resto[0] == 'H' || resto[0] == 'm' || resto[0] == 'M' ||
                                   resto[0] == 's' || resto[0] == 'S'))
                return true;
            colchete = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i; // the next character is shown or padded literally
        } else {
            switch (c) {
            case 'd':
            case 'D':
            case 'm':
            case 'M':
            case 'y':
            case 'Y':
            case 'h':
            case 'H':
            case 's':
            case 'S':
                return true;
            default:
                break;
            }
        }
    }
    return false;
}

} // namespace tarifex
