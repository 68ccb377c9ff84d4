#pragma once

// Base of every message exchanged with a game server.
class INetPackage {
public:
    INetPackage() = default;
    INetPackage(const INetPackage&) = default;
    INetPackage& operator=(const INetPackage&) = default;
    virtual ~INetPackage() = default;
};
