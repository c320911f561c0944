#pragma once
// `tarifex-bench --planos`: the statements the batch import and run send once a row or an item,
// each with its plan on a store of the chain's size, and the import's product query a row before
// and after its order was written as an expression; returns the exit status.
namespace tarifex::bench {
int executarPlanos(int argc, char** argv);
}
