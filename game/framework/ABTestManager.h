#pragma once
#include <map>
#include <string>
#include <vector>

// Puts this installation once, at random with given weights, into one bucket
// of a named test and keeps the bucket in the store ("abtest_" + name).
class ABTestManager {
public:
    // "v" + the application version: the test the game runs.
    static std::string autoName();
    static void SetWithWeights(const std::string& name, const std::vector<int>& weights);
    static void SetWithWeights(const std::vector<int>& weights);
    // The bucket of a test assigned in this run (0, logged, when it was not).
    static int Get(const std::string& name);
    static int Get();
    // autoName + "." + bucket, the prefix of the remote ad-control keys.
    static std::string abtValue();

    static void ResetForTests();

private:
    static std::map<std::string, int>& functions();
};
