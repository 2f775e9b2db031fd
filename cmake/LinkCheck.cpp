// Links one layer library whole with only the layers below it: a call into a layer above fails the link.
int main() {
    return 0;
}
