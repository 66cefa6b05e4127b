// A shared library with nothing in it, built like the builder library: what loading costs by itself.
