#pragma once

#include <memory>

class TSdlBackend;

// What a program that opens real windows installs first, for as long as it runs: the SDL
// services for text and pictures, and the SDL backend for the application. Ending it frees
// every form before the backend goes. It shows no SDL type, so main includes no SDL header.
class TSdlProgram {
public:
    TSdlProgram();
    ~TSdlProgram();
    TSdlProgram(const TSdlProgram&) = delete;
    TSdlProgram& operator=(const TSdlProgram&) = delete;

private:
    std::unique_ptr<TSdlBackend> backend_;
};
