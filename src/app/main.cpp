#include "app/application.h"

int main(int argc, char** argv) { return gt::runApplication(argc, argv); }
