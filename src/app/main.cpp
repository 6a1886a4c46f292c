// zemlix: the calculator window.
#include "application.h"

int main(int argc, char** argv) {
    zemlix::app::Application application(argc, argv);
    return zemlix::app::runProgram(application);
}
