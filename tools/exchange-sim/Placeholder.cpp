/*
 * Defines one function in the namespace that returns zero.
 */
namespace ExchangeSim {
int placeholder() { return 0; }
}
