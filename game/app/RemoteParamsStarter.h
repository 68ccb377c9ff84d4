#pragma once
#include <string>

class TovuApplication;

// Where the bridge fetches its remote-parameter document from, and whether
// it does so at start-up. Nothing asks for the document unless the player
// passes "--remote-params URL" or the online-service settings switch
// "remote_params_at_start" on; the address "embedded" is the game's own
// ad-platform stand-in, which serves the shipped documents.
class RemoteParamsStarter {
public:
    static constexpr const char* kDocumentsFolder = "RemoteParams";

    // The command line's address (empty: none given).
    static void SetCommandLineUrl(std::string url);
    // The embedded stand-in's base address, once it listens (empty: none).
    static void SetEmbeddedUrl(std::string url);
    // The service address in force, "embedded" resolved; empty when unusable.
    static std::string HostUrl();
    static bool Wanted();
    // The folder of documents the embedded stand-in serves (the first asset
    // root holding kDocumentsFolder); empty when none does.
    static std::string DocumentsFolder();
    // Gives the bridge its service address and, when wanted, starts the
    // request routine. True when a request was started.
    static bool OnBridgeReady(TovuApplication& bridge);
    static void ResetForTests();
};
