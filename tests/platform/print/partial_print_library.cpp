// Stands in for the print service's library in the loader's test: it has
// one of the library's functions and lacks all the others.
extern "C" int cupsCreateJob() { return 0; }
