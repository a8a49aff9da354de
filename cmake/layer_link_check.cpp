// The program of a layer's link check: it is linked, never run. The layer's
// library goes in whole, so each of its calls must be answered by the
// layers below it.
int main() {
  return 0;
}
