// The cost of the application's message hook: depth-6 choices on the fixed positions with
// no hook, with a hook that only returns called at every choice, and with the application's
// pump as the program installs it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "eventpump.h"
#include "game.h"
#include "notation.h"
#include "positions.h"

namespace {

bool KeepSearching() {
    return true;
}

constexpr const char* kHookNames[] = {"none", "return-only-every-choice", "application"};

// Installs the hook numbered `hook` in kHookNames; the application's is `pump`.
void Install(std::int64_t hook, EventPump& pump) {
    if (hook == 0) game::SetMessageHook(nullptr);
    if (hook == 1) game::SetMessageHook(&KeepSearching);
    if (hook == 2) pump.install();
}
constexpr std::int32_t kDepth = 6;

void ChooseWithHook(benchmark::State& state) {
    const reference::FixedPosition& position = reference::kFixedPositions.at(state.range(0));
    const game::TBoard board = oracle::Board(position.board);
    EventPump pump([] { return false; });
    Install(state.range(1), pump);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::ChooseMove(board, position.side, kDepth));
    }
    game::SetMessageHook(nullptr);
    state.SetLabel(std::string(position.name) + "/" + kHookNames[state.range(1)]);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto positions = static_cast<std::int64_t>(reference::kFixedPositions.size());
    for (std::int64_t p = 0; p < positions; ++p) {
        for (std::int64_t h = 0; h < 3; ++h) {
            benchmark::RegisterBenchmark("ChooseWithHook", ChooseWithHook)
                ->Args({p, h})
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
