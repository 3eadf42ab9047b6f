// The program that shows the widgets link without the model; it never runs.
int main() { return 0; }
