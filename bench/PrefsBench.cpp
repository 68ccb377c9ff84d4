/*
 * Times writing changed preferences to a store file on disk. Each pass sets every key to a value
 * for that round with the clock paused, then times Save alone. The store lives in a temporary
 * directory that is emptied before the run and removed after it.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/PlayerPrefsStore.h"

namespace {
namespace fs = std::filesystem;

// One Save after 300 keys changed (a mix of ints, floats and strings, the
// shape of a session's progress), against a store that already holds them.
void BM_PrefsSave300ChangedKeys(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("moto-prefs-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    constexpr int kKeys = 300;
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("progress_key_" + std::to_string(i));
    {
        // The inner block destroys the store before its directory is removed below.
        engine::PlayerPrefsStore store;
        if (!store.Open(dir / "prefs.sqlite")) {
            state.SkipWithError("cannot open the store");
            return;
        }
        int round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++round;
            for (int i = 0; i < kKeys; ++i) {
                // A third of the keys goes to each type. In round 2, key 4 becomes 1.0 and key 5
                // becomes "value 2".
                switch (i % 3) {
                    case 0:
                        store.SetInt(keys[i], round * i);
                        break;
                    case 1:
                        store.SetFloat(keys[i], static_cast<float>(round) * 0.5f);
                        break;
                    default:
                        store.SetString(keys[i], "value " + std::to_string(round));
                        break;
                }
            }
            state.ResumeTiming();
            if (!store.Save()) {
                state.SkipWithError("save failed");
                // Leaving the loop rather than returning lets the directory still be removed.
                break;
            }
        }
        state.SetItemsProcessed(state.iterations() * kKeys);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_PrefsSave300ChangedKeys)->Unit(benchmark::kMillisecond);

}  // namespace
