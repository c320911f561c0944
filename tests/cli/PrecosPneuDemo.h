#pragma once
// What a save of the demo chain's tyre 1000001 at ALVORA stores when its cash price is 200 and
// "Preço Padrão" is off, worked out by hand from the rules. The tyre uses divisor table K; with no
// standard prices every S(floor, x) of the save is x; the copies' prices are stored in cents, half
// to the even cent.
namespace tarifex::teste {

struct PrecosEsperados {
    long long codigo;
    double precos[6]; // cash, 30, 30/60, 30/60/90 days, counter I and II
};

// d = 200 - 0,07 x 200 = 186.
inline constexpr PrecosEsperados familiaDoPneuA200[] = {
    // The sheet: 200 / 0,97 = 206,186 -> 206,19; 206,19 / 0,975 = 211,477 -> 211,48;
    // 206,19 / 0,95 = 217,042 -> 217,04; x 1,03 = 223,551 -> 223,55; x 1,08 = 234,403 -> 234,40.
    {1000001, {200.00, 206.19, 211.48, 217.04, 223.55, 234.40}},
    // 50000: 186 - 0,03 x 186 = 180,42; / 0,99 = 182,2424; / 0,985 = 185,0177 and / 0,98 = 185,9617
    // (both from 182,2424); 185,9617 x 1,03 = 191,5405 and x 1,08 = 200,8386.
    {5000001, {180.42, 182.24, 185.02, 185.96, 191.54, 200.84}},
    // 60000: 0,99 x 186 = 184,14, six times.
    {6000001, {184.14, 184.14, 184.14, 184.14, 184.14, 184.14}},
    // 70000: 186; x 1,01 = 187,86; x 1,01 = 189,7386; x 1,01 = 191,635986; x 1,03 = 197,385066;
    // 191,635986 x 1,08 = 206,966865.
    {7000001, {186.00, 187.86, 189.74, 191.64, 197.39, 206.97}},
    // 80000: 180,42; x 1,01 = 182,2242; x 1,01 = 184,046442; x 1,01 = 185,886906 (twice);
    // x 1,1 = 204,475597.
    {8000001, {180.42, 182.22, 184.05, 185.89, 185.89, 204.48}},
    // 90000: the sheet's six prices.
    {9000001, {200.00, 206.19, 211.48, 217.04, 223.55, 234.40}},
};

} // namespace tarifex::teste
