#pragma once
// The import's line of the ratio table (RAZAO importacao).
namespace tarifex::bench {
void importacao(bool servidor);
}
