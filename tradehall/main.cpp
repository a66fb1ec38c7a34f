/*
 * Passes the command line to runApplication and returns its result.
 */
#include "tradehall/app/Tradehall.hpp"

int main(int argc, char** argv) { return Tradehall::runApplication(argc, argv); }
