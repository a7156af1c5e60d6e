#include <cstdio>

int main() {
    std::puts("game: nothing to run yet");
    return 0;
}
